/*
 * These tests follow single fish through a running tank: meals, growth, hunger, death, coins,
 * teleports and the zen tank. They start a level with one fish, let game time pass until a flag or
 * list in `GB` changes, and compare the seconds taken with the expected ones. Several save and
 * reopen the run halfway, which replaces the fish object, so they go on with the fish that
 * `Reopen` returns or with its saved record.
 */
#include "core/state/cs_scenes.h"
#include "core/state/cs_screen.h"
#include "core/state/cs_tank.h"
#include "creatures/fish/guppy.h"
#include "engine/scene/scene.h"
#include "support/aquarium_test.h"
#include "tank/level/manager_game.h"
#include "tank/level/teleports.h"

namespace mirt {
namespace {

using enum E_FishChildId;

class FishTest : public AquariumTest {
 protected:
  // Saves the run and opens it again, as Continue does. Returns its first fish.
  Fish& Reopen() {
    Play("background");
    // Must be set before the scene loads, so that the game scene goes on with the saved run.
    GB.isAvailableGameSaved = true;
    LoadScene(CS::SCENE_NAME__GAME);
    GetSession().Step(5);
    return *GB.fishCurrent_All.at(0)->fishComp;
  }

  // Watches the id counter instead of the money lists, so the wait ends when a new id is drawn.
  // Anything else that moved the counter would end it too.
  float SecondsToNextCoin() {
    const int uuid = GB.uidFishVTTank;
    return SecondsUntil([uuid] { return GB.uidFishVTTank != uuid; });
  }
};

// Three meals make one size: the third gives Medium, the sixth Large. The second toolbar slot has
// to open with Medium and stay open.
TEST_F(FishTest, GrowsByItsMealsAndOpensSlots) {
  Fish& fish = StartWith(E_FishId::Goldie);
  for (const E_FishChildId size : {Small, Small, Medium, Medium, Medium, Large}) {
    Feed(fish);
    EXPECT_EQ(fish.fishChildId, size);
    EXPECT_EQ(CurrentRun().isUnlockToolbarSlot[CS::SLOT_1], size >= Medium);
  }
  // The scale is read half a second after the last meal, when the growth must have settled at its
  // final size.
  Wait(0.5f);
  EXPECT_FLOAT_EQ(fish.Object().Scale().x, CS::SCALE_FISH_DEFAULT);
  EXPECT_EQ(CurrentRun().scoreStage, 30);
  EXPECT_TRUE(GB.foodAdventure.empty());

  // A seventh meal makes no bigger fish, as Large is the last size that food gives. It still sets
  // the hunger timer, here to 8 * 2.2 = 17.6 seconds.
  Feed(fish, E_FoodQuality::Four);
  EXPECT_EQ(fish.fishChildId, Large);
  EXPECT_FLOAT_EQ(fish.hungryTimer, 8 * 2.2f);
}

TEST_F(FishTest, StarvesFloatsAwayAndLosesTheLevel) {
  // A handle, because the fish is destroyed during the test and `!fish` must then be true. `saved`
  // may be read only before that.
  const Handle<Fish> fish = StartWith(E_FishId::Goldie);
  const M_EntitySaved& saved = *fish->mEntitySaved;
  // The three waits follow on each other: hungry at 1 second, very hungry at 16, dead at 36.
  EXPECT_NEAR(SecondsUntil([&] { return saved.isHungry; }), 1, 0.1);
  EXPECT_NEAR(SecondsUntil([&] { return saved.isHungryMuch; }), 15, 0.1);
  EXPECT_NEAR(SecondsUntil([&] { return saved.isDead; }), 20, 0.1);
  EXPECT_EQ(GB.fishCurrent_AllDead.size(), 1u);
  SecondsUntil([&] { return !fish; }, 15);
  EXPECT_TRUE(GB.fishAdventure.empty());
  Play("until StageFailed");
}

TEST_F(FishTest, DropsTheCoinOfItsSize) {
  StartWith(E_FishId::Goldie);
  for (const E_FishChildId size : {Medium, Large, Star, King}) Add(E_FishId::Goldie, size);
  // No money may be there at 9.3 seconds, and at 9.9 all of it must be. The list is compared in
  // order, not just by its kinds.
  Wait(9.3f);
  EXPECT_TRUE(GB.moneyCurrent_All.empty());
  Wait(0.6f);
  std::vector<E_MoneyId> dropped;
  for (const auto& coin : GB.moneyAdventure) dropped.push_back(coin->moneyId);
  using enum E_MoneyId;
  EXPECT_THAT(dropped, testing::ElementsAre(Coin1, Coin2, Gem1, Gem4, Gem4));
  EXPECT_EQ(GB.moneyCurrent_Gem1.size(), 1u);
}

TEST_F(FishTest, MomBearsHerFirstGoldieEarly) {
  Fish& mom = StartWith(E_FishId::Mom, Medium);
  // The first wait is 30 / 3.5 + 1.7, about 10.27 seconds. Afterwards the timer holds the full 30,
  // so only the first birth comes early.
  EXPECT_NEAR(SecondsUntil([] { return !GB.fishCurrent_Guppy.empty(); }), 30 / 3.5 + 1.7, 0.15);
  EXPECT_FLOAT_EQ(mom.dropTimer, 30);
}

TEST_F(FishTest, KeepsPayingWhenRestoredDuringASong) {
  StartWith(E_FishId::Goldie, Medium).StartDroppingByPetSing();
  EXPECT_NEAR(SecondsToNextCoin(), 1.7, 0.1);
  const Fish& fish = Reopen();
  // The flag of the song lives in the saved record and must clear within six seconds of the
  // restore. Only then is the ordinary interval of eight seconds measured.
  SecondsUntil([&] { return !fish.mEntitySaved->isDroppingByPetSing; }, 6);
  EXPECT_NEAR(SecondsToNextCoin(), 8, 0.2);
}

TEST_F(FishTest, CarriesOnWhereItWasSaved) {
  const Fish& before = StartWith(E_FishId::Goldie, Large);
  // A fish gets very hungry after 16 seconds and dies after 36, so 18 is late enough for
  // `isHungryMuch` and leaves time to reopen and feed it.
  Wait(18);
  // Position and facing are copied out now, since `before` belongs to the scene that `Reopen`
  // replaces.
  const Vec2 position = before.Position();
  const float facing = before.SkeletonScaleX();

  Fish& fish = Reopen();
  EXPECT_LT(Distance(fish.Position(), position), 0.4f);
  EXPECT_EQ(fish.SkeletonScaleX(), facing);
  EXPECT_EQ(fish.fishChildId, Large);
  EXPECT_TRUE(fish.mEntitySaved->isHungryMuch);
  Feed(fish);
}

// Whatever clip or push it is saved in, nothing may be left waiting for ever.
TEST_F(FishTest, IsNeverStuckAfterARestore) {
  StartWith(E_FishId::Goldie);
  using enum E_AnimationState;
  for (const E_AnimationState state : {Turn, Eat}) {
    const Fish& before = *GB.fishCurrent_All[0]->fishComp;
    // A new pellet falls whenever none is left, so the fish keeps having a reason to turn and to
    // eat until the wanted clip plays.
    SecondsUntil([&] {
      if (GB.foodsCurrent.empty()) UtilsMirt::AddNewFood(E_FoodQuality::One, {0, 3});
      return before.stateAnimation == state;
    });
    Feed(Reopen());
  }
  // The record is held apart from the fish, as it is still read after the scene has gone. The fish
  // is saved in the middle of its jump.
  const auto record = UtilsMirt::AddNewFish(E_FishId::Goldie, {.isJumpIn = true})->mFishSaved;
  Reopen();
  SecondsUntil([&] { return !record->mEntitySaved.isSpawning; }, 3);
  // A width of zero would leave the fish there but not to be seen.
  EXPECT_NE(record->mEntitySaved.skeletonScaleX, 0);
}

TEST_F(FishTest, EvilKillsByTouchAndASavedLifeIsUpright) {
  Fish& victim = StartWith(E_FishId::Goldie);
  // Both fish share one spot, so they touch at once and 0.2 seconds are enough.
  Fish& evil = Add(E_FishId::Goldie, Small, victim.Position());
  evil.StartEvil();
  SecondsUntil([&] { return victim.mEntitySaved->isDead; }, 0.2f);
  EXPECT_FALSE(evil.mEntitySaved->isDead);

  // The evil fish has to go first, or its touch could kill the victim again right after the
  // rescue.
  evil.DestroyManually();
  Wait(0.2f);
  victim.SaveLife();
  EXPECT_GT(victim.mEntitySaved->skeletonScaleY, 0);
  EXPECT_EQ(victim.stateAnimation, E_AnimationState::Swim);
  EXPECT_TRUE(GB.fishCurrent_AllDead.empty());
  Feed(victim);
}

TEST_F(FishTest, AShieldHoldsHungerAndAShockPaysAGem) {
  auto& guppy = static_cast<Guppy&>(StartWith(E_FishId::Goldie));
  guppy.StartShield(5);
  // Hunger stands still for the five seconds of the shield, then takes its usual one: 5 + 1 = 6.
  EXPECT_NEAR(SecondsUntil([&] { return guppy.mEntitySaved->isHungry; }), 6, 0.1);

  guppy.mEntitySaved->isBeingSwallowed = true;
  guppy.mFishSaved->timerShockedByPetLightning = 3;
  // The coin and the death both come when the shock timer runs out after three seconds. Starving
  // would take 35 more from here, so hunger cannot be the cause.
  EXPECT_NEAR(SecondsToNextCoin(), 3, 0.1);
  EXPECT_TRUE(guppy.mEntitySaved->isDead);
  EXPECT_EQ(GB.moneyAdventure.at(0)->moneyId, E_MoneyId::Gem4);
  EXPECT_EQ(CurrentRun().scoreStage, 100);
}

TEST_F(FishTest, PassesATeleportOnceUntilItHasLeftTheOther) {
  Fish& fish = StartWith(E_FishId::Goldie);
  // Held and without speed, the fish stays where it is put, which is what lets the exit be checked
  // to 0.01.
  fish.mEntitySaved->isBeingSwallowed = true;
  fish.mRigidbody2D->SetVelocity({});
  const SceneObject& pair = BuildTeleports(SceneRoot());
  const Vec2 entrance = pair.Child(0).Position();
  const Vec2 exit = pair.Child(1).Position();
  for (int round = 0; round < 2; ++round) {
    fish.mRigidbody2D->SetPosition(entrance);
    // If the exit sent the fish straight back, it would not be resting there after this wait.
    Wait(0.5f);
    EXPECT_LT(Distance(fish.Position(), exit), 0.01f);
    // Moving away from the exit ends the first passage. The second round then shows that the pair
    // works again.
    fish.mRigidbody2D->SetPosition({0, -4});
    Wait(0.1f);
  }
}

TEST_F(FishTest, AZenFishGrowsOnItsThirdFullDay) {
  Play("start zen\nwait 1");
  const auto record = UtilsMirt::CreateFishSaved();
  record->fishId = E_FishId::Goldie;
  record->isBoughtForVTTank = true;
  GB.fishVTTank[0].push_back(record);
  Fish& fish = *UtilsMirt::RestoreFish(record, true);

  // The second day falls short and is begun again.
  for (const int meals : {3, 2, 3, 2}) {
    // The day advances only once the fish has been fed, so the first round stays on the first day.
    // Meals of 3, 2, 3 and 2 make two full days and an unfinished one, and the single meal after
    // the loop completes the third.
    if (fish.mFishSaved->timesFedPerDay[0] > 0) Play("clock +86400\nwait 1");
    for (int meal = 0; meal < meals; ++meal) Feed(fish);
  }
  EXPECT_EQ(fish.fishChildId, Small);
  Feed(fish);
  EXPECT_EQ(fish.fishChildId, Medium);
  EXPECT_EQ(GB.moneyCurrent_All.size(), 4u);

  // A forced death has no effect on a fish of the zen tank.
  fish.DieForced();
  EXPECT_FALSE(fish.mEntitySaved->isDead);
  // Counted before the fish is put away, since that must remove one tag while the record stays in
  // the tank's list.
  const std::size_t nameTags = ManagerGame::instance->listNameFish.size();
  fish.SaveVTTank(false);
  EXPECT_THAT(GB.fishVTTank[0], testing::Contains(record));
  EXPECT_EQ(ManagerGame::instance->listNameFish.size(), nameTags - 1);
}

}  // namespace
}  // namespace mirt
