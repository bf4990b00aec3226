/*
 * Whole levels are played by script while the tests reach into the level's manager for what a
 * player could not do at will, such as winning at once or opening a slot. Most of them interrupt
 * the level at an awkward moment, by closing, quitting, winning or losing, and check that nothing
 * is lost, stuck or opened afterwards. The running level is found through `ManagerGame::instance`,
 * which has to be asked again after each reload.
 */
#include "core/fx/timer_count_down.h"
#include "core/persistence/save.h"
#include "core/state/cs_keys.h"
#include "core/state/cs_scenes.h"
#include "core/state/gb.h"
#include "engine/scene/scene.h"
#include "playtest/start.h"
#include "screens/hud/button_tool_bar.h"
#include "screens/hud/hud.h"
#include "screens/results/chest_reward.h"
#include "support/aquarium_test.h"
#include "tank/entities/fish.h"
#include "tank/level/manager_game.h"
#include "tank/level/slot_rules.h"

namespace mirt {
namespace {

class LevelTest : public AquariumTest {
 protected:
  static ManagerGame& Level() { return *ManagerGame::instance; }
  static bool IsOpen(E_ButtonToolBarId slot) { return Level().Slot(slot).isUnlocked; }

  static std::vector<std::pair<int, Vec2>> FishPlaces() {
    std::vector<std::pair<int, Vec2>> places;
    for (const Handle<Entity>& fish : GB.fishCurrent_All) {
      places.emplace_back(fish->fishComp->mEntitySaved->uuid, fish->Position());
    }
    // Sorted by id, so that fish can be compared in pairs even if a restored tank lists them in
    // another order.
    std::ranges::sort(places, {}, [](const auto& place) { return place.first; });
    return places;
  }
};

TEST_F(LevelTest, ClosingTheWindowDuringAPauseKeepsTheSameTank) {
  Play("start adventure 5\n bot 80\n press ButtonPause\n wait 1");
  // A copy, not a reference, as the run is replaced when the game is closed and continued.
  const M_GameSaved before = *Level().mGameSaved;
  const auto places = FishPlaces();
  const std::size_t coins = GB.moneyCurrent_All.size();
  // Guards against a bot that left too few fish for the comparison to mean anything.
  ASSERT_GT(places.size(), 2u);

  CloseAndContinue();
  const M_GameSaved& after = *Level().mGameSaved;
  EXPECT_EQ(after.moneyGreen, before.moneyGreen);
  EXPECT_EQ(after.scoreStage, before.scoreStage);
  EXPECT_EQ(after.foodQuantity, before.foodQuantity);
  EXPECT_EQ(GB.moneyCurrent_All.size(), coins);
  for (const auto slot : kAllSlots)
    EXPECT_EQ(IsOpen(slot), before.isUnlockToolbarSlot[ToInt(slot)]);
  const auto restored = FishPlaces();
  ASSERT_EQ(restored.size(), places.size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(restored[i].first, places[i].first);
    // The fish may already have swum a little since the restore, hence a distance and not
    // equality.
    EXPECT_LT(Distance(restored[i].second, places[i].second), 0.2f);
  }
}

// The tank lives on while the transition covers it, after the save.
TEST_F(LevelTest, AFishThatBeginsToTurnAfterAQuitIsNotStuckWhenTheRunGoesOn) {
  Fish& fish = StartWith(E_FishId::Goldie);
  SecondsUntil([&] {
    return fish.stateAnimation == E_AnimationState::Swim &&
           fish.skeletonAnimation->ClipTime() > 0.6f;
  });
  Play("press ButtonPause\n wait-press StagePause/ButtonQuit");
  // At a hundredth of its speed the turn cannot end before the tank is gone, so its end never gets
  // to tidy up.
  fish.SetAnimation(E_AnimationState::Turn, {.timeScale = 0.01f});
  Play("until LevelSelector");

  GB.isAvailableGameSaved = true;
  LoadScene(CS::SCENE_NAME__GAME);
  GetSession().Step(4);
  ASSERT_EQ(GB.fishCurrent_All.size(), 1u);
  SecondsUntil([] { return GB.fishCurrent_All.front()->fishComp->CanEat(); }, 3);
}

TEST_F(LevelTest, AFishThatGrowsBehindTheChestOpensNoSlotOfTheNextLevel) {
  Fish& fish = StartWith(E_FishId::Goldie, E_FishChildId::Medium);
  Level().WinAdventure();
  // The level is already won here, so growing must leave the slot of the second fish closed.
  fish.GrowUp();
  EXPECT_FALSE(IsOpen(kSlotSecondFish));
}

// Its opening waits a moment after the landing, and must not outlive it.
TEST_F(LevelTest, AChestThatGoesBeforeItOpensTakesItsOpeningAlong) {
  Play("start adventure 1\n wait 1");
  Level().WinAdventure();
  ChestReward* chest = nullptr;
  SecondsUntil([&] { return (chest = FindInScene<ChestReward>()) != nullptr; }, 1);
  ASSERT_NE(chest, nullptr);
  const Handle<ChestReward> held(*chest);
  // Wraps the chest's own landing action: that runs first and sets up the opening, then the chest
  // is destroyed at once. The old action is moved into the lambda before the new one takes its
  // place.
  chest->action = {*chest, [held, landed = std::move(chest->action)] {
                     landed();
                     held->Object().Destroy();
                   }};
  // Long enough for an opening that outlived its chest to run and change the scene.
  Wait(4);
  EXPECT_EQ(FindInScene<ChestReward>(), nullptr);
  EXPECT_EQ(GB.SCENE_ID, 3);
}

TEST_F(LevelTest, TheFirstMoneyIsOfferedAgainWhenItWasNotTaken) {
  Play("start adventure 1\n until PopupMoneyFirst");
  // Closes the game with the popup still unanswered. It must come up again, and taking it must
  // lead to two fish and 200 coins.
  CloseAndContinue();
  Play(R"(wait-press PopupMoneyFirst/ButtonOk
          expect-within 3 GB.fishAdventure.count 2
          expect run.moneyGreen 200)");
}

TEST_F(LevelTest, SoldOutSlotsStayClosedInAResumedRun) {
  Play("start adventure 5\n set run.moneyGreen 50000");
  Level().UnlockSlotsFood(false);
  Level().UnlockSlot(kSlotGun);
  // Five purchases use up the better food and cost 50000 - 49100 = 900.
  for (int i = 0; i < 5; ++i) Play("wait-press Slot4");
  Play("expect run.moneyGreen 49100\n wait-press Slot6\n expect run.gunId 2");
  // The first purchase gave gun 2, so five more end at gun 7. The six together cost 49100 - 46100
  // = 3000. Each round waits for the buttons to go before it presses the slot again.
  for (int i = 0; i < 5; ++i)
    Play("wait-press Slot6\n wait-press ButtonCoins\n until-gone ButtonsBuyGun");
  Play("expect run.moneyGreen 46100");

  CloseAndContinue();
  EXPECT_EQ(Level().gunId, E_GunId::Gun7);
  EXPECT_FALSE(IsOpen(kSlotFoodQuality));
  EXPECT_FALSE(IsOpen(kSlotGun));
  // Never bought here, so it has to stay open while the two that are sold out close.
  EXPECT_TRUE(IsOpen(kSlotFoodQuantity));
  Play("until ButtonGun");
}

// Each level opens its next slots by the first purchase of a kind, and only once.
TEST_F(LevelTest, FirstPurchasesOpenTheSlotsOfTheirLevel) {
  // On 1-2 asking for better food opens the chest, also when it cannot be paid.
  Play("start adventure 2\n set run.moneyGreen 0");
  Level().UnlockSlotsFood(false);
  Play("wait-press Slot4\n expect run.foodQuality 1000001");
  EXPECT_TRUE(IsOpen(kSlotChest));

  // On 1-3 the first Piranha opens the chest alone, and a second one opens nothing.
  Play("start adventure 3\n set run.moneyGreen 5000");
  Level().UnlockSlot(kSlotSecondFish);
  Play("wait-press Slot2");
  EXPECT_TRUE(IsOpen(kSlotChest));
  EXPECT_FALSE(IsOpen(kSlotGun));
  // Closes the chest again both on its button and in the saved run, so that the second Piranha
  // would be seen if it opened the slot.
  Level().Slot(kSlotChest).Lock(true);
  Level().mGameSaved->isUnlockToolbarSlot[ToInt(kSlotChest)] = false;
  Play("wait-press Slot2");
  EXPECT_EQ(GB.fishCurrent_Carnivore.size(), 2u);
  EXPECT_FALSE(IsOpen(kSlotChest));
}

TEST_F(LevelTest, TheRushClockCannotWinALostScene) {
  Play("start rush 1");
  // Half a second is left when the scene is lost, so the clock would run out behind the failure
  // panel. It may win only after the player has continued.
  Level().hud->timerCountDown->timeValue = 0.5f;
  Level().ShowStageFailed();
  Play(R"(until StageFailed
          expect shows.StageComplete false
          ads reward
          wait-press StageFailed/ButtonContinue
          until StageComplete)");
}

TEST_F(LevelTest, TheFirstWaveOfTheGunLessonWaitsForTheGun) {
  // The count stands at 40 until the gun's slot opens, which is why 41 seconds are allowed from
  // there. The fight then has to begin between 8.5 and 9.5 seconds after the warning.
  Play("start adventure 4\n wait 5\n expect run.counterTimerBoss 40");
  Level().UnlockSlot(kSlotGun);
  Play(R"(expect-within 41 run.isWaitingBoss true
          wait 8.5
          expect run.isFightingBoss false
          expect-within 1 run.isFightingBoss true)");
  EXPECT_TRUE(Level().isEnableGun);
}

}  // namespace
}  // namespace mirt
