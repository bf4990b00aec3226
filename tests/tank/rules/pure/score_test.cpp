/*
 * Pins the score a player level needs and the score that bosses and meals bring. It also pins when
 * a tank may raise the level: outside the adventure, once the score equals the threshold or passes
 * it.
 */
#include "tank/rules/pure/score.h"

#include <gmock/gmock.h>

namespace mirt::tank {
namespace {

using enum E_LevelId;
using enum E_Mode;

TEST(TankScore, EachPlayerLevelNeedsMoreAndTheTopKeepsTheLastThreshold) {
  // The figures fit 25 * level * (level - 1), so level 4 is reached at 25 * 4 * 3 = 300.
  const std::pair<int, int> reach[] = {{0, 0}, {1, 0}, {2, 50}, {3, 150}, {4, 300}, {300, 2242500}};
  for (const auto& [level, score] : reach) EXPECT_EQ(ScoreToReach(level), score) << level;
  // A level's threshold is the score that reaches the next one. Level 300 has no next and keeps
  // that of 299.
  const std::pair<int, int> levelUp[] = {{1, 50}, {2, 150}, {299, 2242500}, {300, 2242500}};
  for (const auto& [level, score] : levelUp) EXPECT_EQ(ScoreLevelUp(level), score) << level;
}

TEST(TankScore, OnlyOutsideTheAdventureDoesTheTankRaiseThePlayersLevel) {
  EXPECT_TRUE(LevelsUpInTank(VirtualTank, 55, 50));
  EXPECT_TRUE(LevelsUpInTank(Rush, 50, 50));
  EXPECT_FALSE(LevelsUpInTank(Rush, 49, 50));
  EXPECT_FALSE(LevelsUpInTank(Adventure, 1000, 50));
}

TEST(TankScore, ABossScoresMoreLaterInTheAdventure) {
  struct Case {
    E_Mode mode;
    E_LevelId level;
    E_BossId boss;
    int score;
  };
  // From _1_4 a boss gains a tenth of its first score for each level past the second. Boss Nine
  // starts at 350, and 35 levels on it brings 350 * 4.5 = 1575.
  const Case cases[] = {
      {Adventure, _1_3, E_BossId::One, 100},     {Adventure, _1_4, E_BossId::One, 120},
      {Adventure, _2_2, E_BossId::Three, 380},   {Adventure, _5_1, E_BossId::Nine, 1575},
      {Adventure, _5_9, E_BossId::Five, 1060},   {Rush, _5_1, E_BossId::Four, 150},
      {VirtualTank, _5_9, E_BossId::Eight, 300}, {Adventure, _5_9, static_cast<E_BossId>(9), 0},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(testing::Message() << ToInt(expected.mode) << " " << ToInt(expected.level) << " "
                                    << ToInt(expected.boss));
    EXPECT_EQ(ScoreForBoss(expected.boss, expected.mode, expected.level), expected.score);
  }
}

TEST(TankScore, AMealScoresByTheKindThatAteIt) {
  using enum E_FishId;
  const std::pair<E_FishId, int> meals[] = {
      {Goldie, 5},
      {Piranha, 15},
      {Urchin, 10},
      {UrchinRed, 10},
      {Starfish, 15},
      {Clam, 30},
      {Booling, 20},
      {Jelly, 25},
      {Mom, 5},
      {Terrijaw, 50},
      {None, 0},
      // A variant is passed as its base kind, never itself.
      {Guppy_Rainbow, 0},
  };
  for (const auto& [fish, score] : meals) EXPECT_EQ(ScoreForMeal(fish), score) << ToInt(fish);
}

}  // namespace
}  // namespace mirt::tank
