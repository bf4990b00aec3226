#include <gmock/gmock.h>

#include "core/daily/dates.h"
#include "core/state/creature_records.h"
#include "core/state/table_records.h"
#include "support/profile_test.h"
#include "tank/rules/difficulty.h"
#include "tank/rules/growth.h"
#include "tank/rules/money.h"
#include "tank/rules/rewards.h"
#include "tank/rules/score.h"

namespace mirt {
namespace {

using namespace UtilsMirt;
using enum E_LevelId;

using RulesTest = ProfileTest;

TEST_F(RulesTest, MiniGameDiamondsRoundTiesToEvenAndAreCapped) {
  EXPECT_EQ(CalculateGemsRewarded_Pelltoss(25), 2);
  EXPECT_EQ(CalculateGemsRewarded_Pelltoss(35), 4);
  EXPECT_EQ(CalculateGemsRewarded_Tollwick(9000), 500);
  EXPECT_EQ(CalculateGemsRewarded_Onet(1, 2, 100), 4);
  EXPECT_EQ(CalculateGemsRewarded_Onet(1, 3, 1000), 50);
  EXPECT_EQ(CalculateGemsRewarded_Match3(4, 1, 250), 8);
  EXPECT_EQ(CalculateGemsRewarded_Match3(5, 2, 1000), 36);
  EXPECT_EQ(CalculateGemsRewarded_Match3(20, 3, 1000), 44);
}

TEST_F(RulesTest, BossesGrowWithTheAdventureOnly) {
  struct Case {
    E_Mode mode;
    E_LevelId level;
    E_BossId boss;
    int health;
    float gunRatio;
    int score;
    int kills;
  };
  for (const Case& expected : std::vector<Case>{
           {E_Mode::Adventure, _1_4, E_BossId::One, 33, 1, 120, 3},
           {E_Mode::Adventure, _2_2, E_BossId::Three, 300, 0.96f, 380, 4},
           {E_Mode::Adventure, _3_2, E_BossId::Five, 45, 1, 560, 5},
           {E_Mode::Adventure, _5_9, E_BossId::Five, 100, 1, 1060, 7},
           {E_Mode::Adventure, _5_1, E_BossId::Nine, 1750, 3.7333f, 1575, 7},
           {E_Mode::Rush, _5_1, E_BossId::Four, 80, 1, 150, 5},
       }) {
    SCOPED_TRACE(expected.health);
    GB.modeGame = expected.mode;
    GB.levelId = expected.level;
    EXPECT_EQ(CalculateHealthBoss(expected.boss, expected.mode, expected.level), expected.health);
    EXPECT_NEAR(GB.ratioGunStrength, expected.gunRatio, 0.001f);
    EXPECT_EQ(ScoreForBoss(expected.boss), expected.score);
    EXPECT_EQ(NumberOfFishToKill(), expected.kills);
  }
}

TEST_F(RulesTest, ABossIsGentleWhenFirstMetAndSharpensUpToALimit) {
  using testing::FieldsAre;
  GB.levelId = _2_1;
  EXPECT_THAT(DifficultyOfBoss(_2_1), FieldsAre(0, 0.8f, 1.2f));
  EXPECT_THAT(DifficultyOfBoss(_1_4), FieldsAre(6, 1.2f, 0.8f));
  EXPECT_THAT(DifficultyOfBoss(_2_2), FieldsAre(0, 1, 1));
  GB.modeGame = E_Mode::VirtualTank;
  EXPECT_THAT(DifficultyOfBoss(_1_4), FieldsAre(0, 1, 1));
}

TEST_F(RulesTest, GrowthIsQuickerForTheFirstFishAndWithBetterFood) {
  using enum E_FishChildId;
  constexpr E_FoodQuality kWorst = E_FoodQuality::One;
  constexpr E_FoodQuality kBest = E_FoodQuality::Four;
  EXPECT_EQ(CalculateTimesEatToGrow(E_FishId::Goldie, Medium, kWorst, true), 2);
  GB.levelId = _1_2;
  EXPECT_EQ(CalculateTimesEatToGrow(E_FishId::Goldie, Medium, kWorst, true), 5);
  GB.didShareRewardBoostGrow = true;
  EXPECT_EQ(CalculateTimesEatToGrow(E_FishId::Goldie, Medium, kWorst, true), 1);
  EXPECT_EQ(CalculateTimesEatToGrow(E_FishId::Goldie, Small, kWorst, false), 3);
  EXPECT_EQ(CalculateTimesEatToGrow(E_FishId::Mom, Medium, kBest, false), 2);
  EXPECT_EQ(CalculateTimesEatToGrow(E_FishId::Jelly, Small, kWorst, false), 1);
  EXPECT_EQ(CalculateRatioTimerHungry(kBest, Large), 2.2f);
  EXPECT_EQ(CalculateRatioTimerHungry(kBest, Medium), 1);
  GB.modeGame = E_Mode::VirtualTank;
  EXPECT_FALSE(IsFirstFish({.isFirstFish = true}));
}

TEST_F(RulesTest, AZenFishSellsForMoreOnTheDayItWasBought) {
  SimulateCalendar(FromLocalTime({2027, 3, 4, 0, 30}));
  const M_FishData kind{.price_Tank = 99};
  EXPECT_EQ(CalculatePriceFishVTTank(kind, {.dateBuyString = "2027-03-04 00:01:00"}), 79);
  EXPECT_EQ(CalculatePriceFishVTTank(kind, {.dateBuyString = "2027-03-03 23:59:00"}), 49);
  EXPECT_EQ(CalculatePriceFishVTTank(kind, {}), 79);
}

}  // namespace
}  // namespace mirt
