/*
 * Pins the numbers that set how hard a fight is: a boss's health, the strength of the gun against
 * it, its difficulty and how many fish an attack kills. The functions take mode and level as
 * arguments and need no profile, so tables of cases are enough. Levels count on through the
 * stages, _2_1 being the tenth, and outside the adventure the level makes no difference.
 */
#include "tank/rules/pure/difficulty.h"

#include <gmock/gmock.h>

namespace mirt::tank {
namespace {

using enum E_LevelId;
using enum E_Mode;

// Stands for no boss. Its health is 0, yet the gun's ratio still follows the level.
constexpr E_BossId kNoBoss = static_cast<E_BossId>(9);

TEST(TankDifficulty, ABossGrowsWithTheAdventureAndTheGunKeepsUpFromLevelEleven) {
  struct Case {
    E_Mode mode;
    E_LevelId level;
    E_BossId boss;
    int health;
    float gunRatio;
  };
  // From _1_4 the figures fit a step for each level past the second. Boss One gains 100 / 6 a
  // step, cut to a whole number: 33 after 2 steps, 100 after 6, 716 after 43. The gun gains 8 / 75
  // a step from _2_2 on, so 9 steps give 0.96 and 35 give 3.7333.
  const Case cases[] = {
      {Adventure, _1_3, E_BossId::Nine, 150, 1},
      {Adventure, _1_4, E_BossId::One, 33, 1},
      {Adventure, _1_8, E_BossId::One, 100, 1},
      {Adventure, _2_1, E_BossId::Two, 186, 1},
      {Adventure, _2_2, E_BossId::Three, 300, 0.96f},
      {Adventure, _2_5, E_BossId::Two, 280, 1.28f},
      {Adventure, _5_1, E_BossId::Nine, 1750, 3.7333f},
      {Adventure, _5_9, E_BossId::One, 716, 4.5867f},
      // The one that is fought with pellets grows slowly, and only from its own first level.
      {Adventure, _1_5, E_BossId::Five, 40, 1},
      {Adventure, _3_1, E_BossId::Five, 40, 1},
      {Adventure, _3_2, E_BossId::Five, 45, 1},
      {Adventure, _5_9, E_BossId::Five, 100, 1},
      {Rush, _5_1, E_BossId::Four, 80, 1},
      {VirtualTank, _5_9, E_BossId::Nine, 150, 1},
      {Adventure, _5_9, kNoBoss, 0, 4.5867f},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(testing::Message() << ToInt(expected.mode) << " " << ToInt(expected.level) << " "
                                    << ToInt(expected.boss));
    const BossStrength strength = StrengthOfBoss(expected.boss, expected.mode, expected.level);
    EXPECT_EQ(strength.health, expected.health);
    EXPECT_NEAR(strength.gunRatio, expected.gunRatio, 0.0001f);
  }
}

TEST(TankDifficulty, ABossIsGentleWhenFirstMetAndSharpensUpToALimit) {
  struct Case {
    E_Mode mode;
    E_LevelId level;
    E_LevelId firstLevel;
    Difficulty difficulty;
  };
  // The first number counts the levels since the boss was first met. The ratios move by 0.1 for
  // each, from 0.8 up and 1.2 down, and stop after four, while the count runs on to 6. A level
  // before the first meeting gets the default.
  const Case cases[] = {
      {Adventure, _5_1, _5_1, {0, 0.8f, 1.2f}},
      {Adventure, _1_5, _1_4, {1, 0.9f, 1.1f}},
      {Adventure, _2_3, _2_1, {2, 1, 1}},
      {Adventure, _2_4, _2_1, {3, 1.1f, 0.9f}},
      {Adventure, _1_8, _1_4, {4, 1.2f, 0.8f}},
      {Adventure, _2_1, _1_4, {6, 1.2f, 0.8f}},
      {Adventure, _1_3, _1_4, {}},
      {Rush, _5_9, _1_4, {}},
      {VirtualTank, _5_9, _1_4, {}},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(testing::Message() << ToInt(expected.mode) << " " << ToInt(expected.level) << " "
                                    << ToInt(expected.firstLevel));
    EXPECT_EQ(DifficultyOfBoss(expected.mode, expected.level, expected.firstLevel),
              expected.difficulty);
  }
}

TEST(TankDifficulty, AnAttackKillsMoreFishInEachStageOfTheAdventure) {
  // The adventure's figure is the stage plus 2, and the first and last level of a stage agree.
  const std::pair<E_LevelId, int> stages[] = {{_1_1, 3}, {_1_9, 3}, {_2_1, 4}, {_2_9, 4}, {_3_1, 5},
                                              {_4_1, 6}, {_4_9, 6}, {_5_1, 7}, {_5_9, 7}};
  for (const auto& [level, kills] : stages) {
    EXPECT_EQ(FishToKill(Adventure, level), kills) << ToInt(level);
    EXPECT_EQ(FishToKill(Rush, level), 5);
    EXPECT_EQ(FishToKill(VirtualTank, level), 5);
  }
}

}  // namespace
}  // namespace mirt::tank
