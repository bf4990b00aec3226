/*
 * Checks that the forms which read the profile hand the right values to the pure rules. A test
 * sets GB, or the calendar, and expects the same numbers as the pure tests give for that mode,
 * level or day. Between two checks just one setting changes, so a difference can only come from
 * there.
 */
#include <gmock/gmock.h>

#include "core/daily/dates.h"
#include "core/state/creature_records.h"
#include "core/state/table_records.h"
#include "support/profile_test.h"
#include "tank/rules/difficulty.h"
#include "tank/rules/growth.h"
#include "tank/rules/money.h"
#include "tank/rules/score.h"

// The rules themselves are tested in pure/; these are the forms that read the profile.

namespace mirt {
namespace {

using namespace UtilsMirt;
using enum E_LevelId;

using RulesTest = ProfileTest;

TEST_F(RulesTest, TheTanksRulesGoByTheModeAndLevelBeingPlayed) {
  GB.modeGame = E_Mode::Adventure;
  GB.levelId = _5_1;
  EXPECT_EQ(CalculateHealthBoss(E_BossId::Nine, GB.modeGame, GB.levelId), 1750);
  // The call for the boss's health also writes this ratio, so it has to come first.
  EXPECT_NEAR(GB.ratioGunStrength, 3.7333f, 0.0001f);
  EXPECT_EQ(ScoreForBoss(E_BossId::Nine), 1575);
  EXPECT_EQ(NumberOfFishToKill(), 7);
  // The argument is the level where the boss is first met, one before the current _5_1, hence a
  // count of 1.
  EXPECT_EQ(DifficultyOfBoss(_4_9), (Difficulty{1, 0.9f, 1.1f}));
  EXPECT_TRUE(IsFirstFish({.isFirstFish = true}));

  // Each boss that is set up sets the gun's ratio anew.
  GB.modeGame = E_Mode::VirtualTank;
  EXPECT_EQ(CalculateHealthBoss(E_BossId::Nine, GB.modeGame, GB.levelId), 150);
  EXPECT_EQ(GB.ratioGunStrength, 1);
  EXPECT_EQ(ScoreForBoss(E_BossId::Nine), 350);
  EXPECT_EQ(NumberOfFishToKill(), 5);
  EXPECT_EQ(DifficultyOfBoss(_4_9), Difficulty{});
  EXPECT_FALSE(IsFirstFish({.isFirstFish = true}));
}

TEST_F(RulesTest, TheFirstFishGrowByTheLevelAndTheSharedBoostOfTheProfile) {
  using enum E_FishChildId;
  GB.levelId = _1_1;
  EXPECT_EQ(CalculateTimesEatToGrow(E_FishId::Goldie, Medium, E_FoodQuality::One, true), 2);
  GB.levelId = _1_2;
  EXPECT_EQ(CalculateTimesEatToGrow(E_FishId::Goldie, Medium, E_FoodQuality::One, true), 5);
  GB.didShareRewardBoostGrow = true;
  EXPECT_EQ(CalculateTimesEatToGrow(E_FishId::Goldie, Medium, E_FoodQuality::One, true), 1);
}

// The pure rule is tested with base kinds alone; this form takes a variant and answers for its
// kind.
TEST_F(RulesTest, AVariantEatsFishAsItsKindDoes) {
  EXPECT_TRUE(IsCarnivoreType(E_FishId::Carnivore_Rainbow));
  EXPECT_TRUE(IsCarnivoreType(E_FishId::Bottle_Frozen));
  EXPECT_FALSE(IsCarnivoreType(E_FishId::Guppy_Rainbow));
}

TEST_F(RulesTest, AZenFishSellsForMoreOnTheDayItWasBought) {
  // It is half past midnight, so the fish bought at 23:59 is just 31 minutes old and still sells
  // at the lower price: the calendar day decides, not the hours. A fish without a date sells like
  // one bought today.
  SimulateCalendar(FromLocalTime({2027, 3, 4, 0, 30}));
  const M_FishData kind{.price_Tank = 99};
  EXPECT_EQ(CalculatePriceFishVTTank(kind, {.dateBuyString = "2027-03-04 00:01:00"}), 79);
  EXPECT_EQ(CalculatePriceFishVTTank(kind, {.dateBuyString = "2027-03-03 23:59:00"}), 49);
  EXPECT_EQ(CalculatePriceFishVTTank(kind, {}), 79);
}

}  // namespace
}  // namespace mirt
