/*
 * Checks what each kind of fish eats, what it pays and how it copes with saves and losses at
 * awkward moments. StartTank leaves one medium Goldie as the keeper, and Within feeds it at each
 * check so that the level is not lost during long waits. DietTest builds on this with a table of
 * diets, supplying food until a condition holds. The other tests place fish by hand to reach one
 * situation, such as an urchin losing its prey in mid-bite, and then watch the saved flags.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "core/state/creature_records.h"
#include "core/state/cs_fish.h"
#include "core/state/gb.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "support/play_test.h"
#include "tank/entities/display_copies.h"
#include "tank/entities/fish.h"
#include "tank/entities/spawning.h"
#include "tank/items/food.h"
#include "tank/items/money.h"
#include "tank/level/manager_game.h"

namespace mirt {
namespace {

using enum E_FishId;
using Size = E_FishChildId;

class FishKindsTest : public PlayTest {
 protected:
  // A level with no boss, and one fish in it that keeps it from being lost and that nobody eats.
  void StartTank() {
    Play("start adventure 3\nwait 3");
    keeper_ = Add(Goldie, Size::Medium, {6, 3});
    // Walks a copy of the list, so that destroying fish cannot disturb the loop.
    for (const auto& fish : std::vector(GB.fishCurrent_All)) {
      if (fish != keeper_.Get()) fish->fishComp->DestroyManually();
    }
  }

  Fish& Add(E_FishId id, Size size, Vec2 position) {
    Fish& fish = *UtilsMirt::AddNewFish(id, {.position = position});
    Play("step 3");
    if (size != Size::Small) fish.ChangeChildId(size);
    return fish;
  }

  bool Within(float seconds, const std::function<bool()>& condition) {
    return GetSession().WaitUntil(
        [&] {
          // The keeper is fed before the condition is asked, and the check on the handle covers a
          // tank where it is gone.
          if (keeper_) keeper_->DoneEat();
          return condition();
        },
        seconds);
  }

  void SaveAndResume() {
    Play("background");
    LoadScene(SceneName());
    Play("step 4");
    // The tank has been loaded again, so the keeper is found by kind and size. This takes the
    // first medium Goldie, so a test that adds another could get the wrong one.
    keeper_ = FindKind(Goldie, Size::Medium);
  }

  static bool HasMoney(E_MoneyId id) {
    return std::ranges::any_of(GB.moneyCurrent_All,
                               [id](const auto& coin) { return coin->moneyComp->moneyId == id; });
  }

  // The default size matters: a search for a Goldie means a small one and so passes over the
  // medium keeper.
  static Fish* FindKind(E_FishId type, Size size = Size::Small) {
    for (const auto& fish : GB.fishCurrent_All) {
      if (fish->fishType == type && fish->fishComp->fishChildId == size) return fish->fishComp;
    }
    return nullptr;
  }

 private:
  Handle<Fish> keeper_;
};

struct Diet {
  const char* name;
  E_FishId hunter;
  E_FishId prey;
  Size preySize;
  E_MoneyId gem;  // Eaten where there is no prey.
  E_MoneyId drop;
};

class DietTest : public FishKindsTest, public testing::WithParamInterface<Diet> {
 protected:
  // Keeps the diet's food in the tank for as long as it waits.
  bool FeedUntil(const std::function<bool()>& condition) {
    return Within(45, [&] {
      // The condition comes before the feeding, so a meal just eaten is noticed before new food is
      // put in.
      if (condition()) return true;
      KeepFoodNear(GetParam());
      return false;
    });
  }

  static Fish& Hunter() {
    const auto isHunter = [](const auto& fish) { return fish->fishType == GetParam().hunter; };
    const auto found = std::ranges::find_if(GB.fishCurrent_All, isHunter);
    // Throwing turns a missing hunter into a failed test; without it the end of the list would be
    // dereferenced.
    if (found == GB.fishCurrent_All.end()) throw std::runtime_error("The hunter has starved");
    return *(*found)->fishComp;
  }

 private:
  void KeepFoodNear(const Diet& diet) {
    // Keeps one piece of food at a time: a gem for a diet without prey, otherwise a fish of the
    // right kind and size. Prey that is already there is fed, so that it does not starve before it
    // is caught.
    if (diet.prey == None) {
      if (!HasMoney(diet.gem)) UtilsMirt::AddNewMoney(diet.gem, {2, 2}, true, 70);
    } else if (Fish* prey = FindKind(diet.prey, diet.preySize)) {
      prey->DoneEat();
    } else {
      Add(diet.prey, diet.preySize, {2, -1});
    }
  }
};

TEST_P(DietTest, ItEatsItsFoodAndPaysItsDrop) {
  StartTank();
  Add(GetParam().hunter, Size::Small, {0, -2});
  // The flag is cleared by the first meal, so it tells that the hunter has eaten even if the prey
  // was replaced at once.
  ASSERT_TRUE(FeedUntil([] { return !Hunter().mFishSaved->isFirstTimeEat; }));
  EXPECT_TRUE(Within(15, [] { return HasMoney(GetParam().drop); }));
}

TEST_P(DietTest, SavedAsItArrivesHuntsAndDiesItCarriesOn) {
  StartTank();
  UtilsMirt::AddNewFish(GetParam().hunter, {.isJumpIn = true});
  // Short enough that the fish is still arriving when the tank is saved.
  Play("wait 0.3");
  SaveAndResume();

  // A Jelly has no bite to be caught in.
  ASSERT_TRUE(FeedUntil([] {
    return GetParam().hunter == Jelly ? Hunter().mEntitySaved->isChasingFood
                                      : Hunter().stateAnimation == E_AnimationState::Eat;
  }));
  SaveAndResume();
  ASSERT_TRUE(FeedUntil([] { return !Hunter().mFishSaved->isFirstTimeEat; }));

  // Waits for the attack to be over, so that the death starts from a hunter at rest.
  ASSERT_TRUE(Within(5, [] { return !Hunter().mEntitySaved->didAttack; }));
  Hunter().DieForced();
  Play("wait 0.5");
  SaveAndResume();
  // Hunter() throws if the body was not restored, so this line also proves that it came back
  // before it is expected to vanish.
  const Handle<Fish> body = Hunter();
  EXPECT_TRUE(Within(20, [&] { return !body; }));
}

// The gem is left empty in rows with prey, because KeepFoodNear reads it only where the prey is
// None. The clam's row needs a Star, a size that the test below gets by way of an urchin.
constexpr Diet kDiets[] = {
    {"Piranha", Piranha, Goldie, Size::Small, {}, E_MoneyId::Gem4},
    {"Terrijaw", Terrijaw, Piranha, Size::Small, {}, E_MoneyId::Gem7},
    {"Clam", Clam, Goldie, Size::Star, {}, E_MoneyId::Gem6},
    {"Booling", Booling, Goldie, Size::Small, {}, E_MoneyId::Gem2},
    {"Starfish", Starfish, None, {}, E_MoneyId::Gem1, E_MoneyId::Gem3},
    {"Jelly", Jelly, None, {}, E_MoneyId::Gem2, E_MoneyId::Gem5},
};
INSTANTIATE_TEST_SUITE_P(, DietTest, testing::ValuesIn(kDiets),
                         [](const auto& row) { return row.param.name; });

TEST_F(FishKindsTest, AnUrchinMakesAStarThatPaysMore) {
  StartTank();
  const std::tuple<E_FishId, E_FishId, Size, E_MoneyId> cases[] = {
      {UrchinRed, Piranha, Size::Small, E_MoneyId::Gem5},
      {Urchin, Goldie, Size::Large, E_MoneyId::Gem1}};
  for (const auto& [kind, preyKind, size, drop] : cases) {
    Fish& prey = Add(preyKind, size, {-4, -2});
    const Handle<Fish> urchin = Add(kind, Size::Small, {0, -2});
    EXPECT_TRUE(Within(30, [&] {
      // Feeding the prey leaves the urchin as the cause of whatever becomes of it.
      prey.DoneEat();
      return HasMoney(drop);
    }));
    EXPECT_FALSE(urchin);
  }
}

TEST_F(FishKindsTest, AnUrchinWhosePreyIsTakenFromItSwimsOn) {
  StartTank();
  Fish& prey = Add(Goldie, Size::Large, {-3, -2});
  const Handle<Fish> urchin = Add(Urchin, Size::Small, {0, -2});
  // Waits for the bite itself, so that the prey disappears while the urchin is already eating.
  ASSERT_TRUE(Within(15, [&] { return urchin->stateAnimation == E_AnimationState::Eat; }));
  prey.DestroyManually();
  Play("wait 1");
  ASSERT_TRUE(urchin);
  EXPECT_FALSE(urchin->mEntitySaved->isChasingFood);
}

TEST_F(FishKindsTest, AClamDoesNotEatWhatItRefused) {
  StartTank();
  Fish& clam = Add(Clam, Size::Small, {0, 0});
  const Handle<Fish> small = Add(Goldie, Size::Small, {0, 0});
  Play("wait 1.2");
  clam.mEntitySaved->isJumping = true;
  for (int i = 0; i < 12; ++i) {
    // Puts the small Goldie back on the clam before each of twelve steps, so that neither can
    // drift out of contact. The clam's food is a Star, so it must not begin to eat.
    small->mRigidbody2D->SetPosition(clam.Position());
    Play("step 1");
  }
  EXPECT_FALSE(clam.NowEat());
}

TEST_F(FishKindsTest, TwoJelliesDoNotShareOneGem) {
  StartTank();
  Fish* jellies[] = {&Add(Jelly, Size::Small, {0, -3}), &Add(Jelly, Size::Small, {0, -3})};
  Play("wait 2");
  UtilsMirt::AddNewMoney(E_MoneyId::Gem2, jellies[0]->Position(), true, 0);
  Play("wait 0.5");
  // Both jellies start at the same point and the gem is put on the first, so either could reach
  // it. Exactly one may have changed to Size::None.
  EXPECT_EQ(std::ranges::count(jellies, Size::None, &Fish::fishChildId), 1);
}

TEST_F(FishKindsTest, ABoolingGetsOverASaveOrALossInMidCatch) {
  StartTank();
  Add(Booling, Size::Small, {0, -3});
  // Keeps a small Goldie present and fed, then reports whether the Booling has a catch. Because it
  // supplies the prey itself, it can be waited on again after a loss or a restore.
  const auto hasCatch = [] {
    if (!FindKind(Goldie)) UtilsMirt::AddNewFish(Goldie, {.position = {1, 0}});
    FindKind(Goldie)->DoneEat();
    return FindKind(Booling)->mEntitySaved->canEatReally;
  };
  ASSERT_TRUE(Within(30, hasCatch));
  FindKind(Goldie)->DestroyManually();
  Play("step 2");
  ASSERT_FALSE(FindKind(Booling)->mEntitySaved->canEatReally);
  ASSERT_TRUE(Within(15, hasCatch));

  SaveAndResume();
  // The Goldie was saved in the middle of being caught. It must come back free, or it would stay
  // marked as collected with nobody holding it.
  EXPECT_FALSE(FindKind(Goldie)->mEntitySaved->isCollected);
  EXPECT_TRUE(Within(15, hasCatch));
}

// In an adventure they never meet a pellet.
TEST_F(FishKindsTest, InAZenTankTheClamAndTheStarfishEatTheirOwnPellets) {
  Play("start zen 1\nwait 3");
  for (const auto& fish : std::vector(GB.fishCurrent_All)) fish->fishComp->DestroyManually();
  const std::pair<E_FishId, E_FoodQuality> kEaters[] = {{Clam, E_FoodQuality::Five},
                                                        {Starfish, E_FoodQuality::Six}};
  for (const auto& [id, quality] : kEaters) {
    const Handle<Fish> eater = Add(id, Size::Small, {0, -2});
    // Starts one second past the limit, so the eater is hungry at once.
    eater->mEntitySaved->timerHungryElapsed = eater->hungryTimer + 1;
    bool hasBeenHungry = false;
    int frame = 0;
    const bool hasEaten = Within(40, [&] {
      if (!eater) return false;
      hasBeenHungry |= eater->mEntitySaved->isHungry;
      // Having been hungry and being so no longer is what counts as a meal; the flag alone would
      // also be false before hunger set in.
      if (hasBeenHungry && !eater->mEntitySaved->isHungry) return true;
      // Offers a pellet at every sixtieth check while fewer than three are in the tank, 1.5 above
      // the eater so that it sinks past.
      if (++frame % 60 == 0 && GB.foodsCurrent.size() < 3) {
        UtilsMirt::AddNewFood(quality, eater->Position() + Vec2{0, 1.5f});
      }
      return false;
    });
    EXPECT_TRUE(hasEaten) << ToInt(id);
    if (eater) eater->DestroyManually();
  }
}

TEST_F(FishKindsTest, EveryVariantSwimsInAZenTankAndShowsOnAScreen) {
  Play("start zen 1");
  for (const auto& [id, data] : CS::DATA_FISH) {
    EXPECT_TRUE(UtilsMirt::AddNewFish(id, {.isJumpIn = true}));
    EXPECT_TRUE(UtilsMirt::AddNewFishStatic(id, SceneRoot(), true));
  }
  Play("wait 8");
  // Eight seconds should be enough for each variant to finish jumping in; one still marked as
  // spawning is stuck.
  for (const auto& fish : GB.fishCurrent_All)
    EXPECT_FALSE(fish->fishComp->mEntitySaved->isSpawning) << ToInt(fish->fishId);
}

}  // namespace
}  // namespace mirt
