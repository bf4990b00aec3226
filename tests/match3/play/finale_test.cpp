/*
 * Checks that a win is stored the moment it happens and is counted once, however its finale ends.
 * The fixture wins level 1 with one move; tests then let the finale play out, quit the engine, or
 * imitate a kill by clearing GB and loading the stored values again. ExpectWon compares the saved
 * score, stars, reached level and gems after each path. The remaining tests cover the skip bonus
 * by itself and a stored record with values out of range.
 */
#include "match3/play/finale.h"

#include "core/persistence/save.h"
#include "core/persistence/stored_keys.h"
#include "core/state/cs_keys.h"
#include "core/state/cs_progress.h"
#include "match3/play/board_test.h"
#include "match3/play/progress.h"
#include "tank/rules/rewards.h"

namespace mirt::match3 {
namespace {

using UtilsMirt::CalculateGemsRewarded_Match3;
using UtilsMirt::LoadInt;

// One move wins, with seven left for the finale, of which a skip counts five.
const Sketch kWonByOneMove = {
    "0 0 1 0 ./. . . . ./. . . . ./. . . . .", {}, {}, "moves 8; goal collect 0 3"};
constexpr Move kMove{{3, 0}, {2, 0}};

M_Match3Finale StoredFinale() {
  return UtilsMirt::Load(CS::KEYSAVED_MATCH_3_FINALE, M_Match3Finale{});
}

// A level won by one move, and then the next launch.
class Match3Finale : public BoardTest {
 protected:
  // The assertion stops only this helper, so a test goes on even if the win did not come about.
  void Win() {
    Start(kWonByOneMove);
    Play(kMove);
    ASSERT_EQ(manager->GetGameStatus(), GameState::PreWinAnimations);
  }

  // What a kill leaves is what has been stored.
  static void Relaunch() {
    GB = {};
    LoadVars();
  }

  // What a win of level 1 with that score should have stored, and paid or owed.
  static void ExpectWon(int score, int stars) {
    // Winning level 1 makes level 2 the one reached.
    EXPECT_EQ(LoadInt(GetScoreKey(1), 0), score);
    EXPECT_EQ(LoadInt(GetLevelKey(1), 0), stars);
    EXPECT_EQ(LoadInt(kReachedLevelKey, 0), 2);
    EXPECT_EQ(GB.scoreTotalMatch3, score);
    // Gems may be already paid or still owed, depending on whether a launch has come since, so
    // only their sum is fixed.
    EXPECT_EQ(GB.moneyYellow + GB.rewardOwed.diamonds,
              CalculateGemsRewarded_Match3(1, stars, score));
    EXPECT_FALSE(StoredFinale().IsUnderWay());
  }
};

TEST_F(Match3Finale, TheWinningMoveStoresAllThatTheWinHasEarned) {
  Win();
  const M_Match3Finale finale = StoredFinale();
  EXPECT_EQ(finale.level, 1);
  EXPECT_EQ(finale.score, manager->Score);
  EXPECT_EQ(finale.scoreCounted, manager->Score);
  // Five moves count, shared among six colours, so the bonus is the draw times 5 / 6. The draw
  // itself is random, hence a range.
  EXPECT_THAT(finale.skipBonus, testing::AllOf(testing::Ge(CS::MATCH_3_SKIP_DRAW_LEAST * 5 / 6),
                                               testing::Le(CS::MATCH_3_SKIP_DRAW_MOST * 5 / 6)));
  EXPECT_EQ(LoadInt(GetScoreKey(1), 0), manager->Score);
  EXPECT_EQ(LoadInt(GetLevelKey(1), 0), manager->stars);
  EXPECT_EQ(LoadInt(kReachedLevelKey, 0), 2);
  EXPECT_EQ(GB.scoreTotalMatch3, manager->Score);
  EXPECT_EQ(GB.rewardOwed.diamonds,
            CalculateGemsRewarded_Match3(1, manager->stars, manager->Score));

  // The finale's own points are stored as they come.
  ASSERT_TRUE(RunUntil([&] { return manager->Score > finale.score; }));
  EXPECT_EQ(StoredFinale().score, manager->Score);
}

TEST_F(Match3Finale, AFinalePlayedOutCountsItsScoreOnce) {
  Win();
  ASSERT_TRUE(Reaches(GameState::Win));
  ExpectWon(manager->Score, manager->stars);
  Relaunch();
  // The expected score and stars come from storage here, so what this really checks is that the
  // total, the gems and the finale record agree with them after the launch.
  ExpectWon(LoadInt(GetScoreKey(1), 0), LoadInt(GetLevelKey(1), 0));
}

TEST_F(Match3Finale, AWinOfTheRushStoresItsMissionAndNoProgress) {
  GB.modeGame = E_Mode::MatchRush;
  // Stars on the last level are set before the win, as the rush is played by someone who has
  // reached the end of the list.
  GB.SAVED_LEVELS[KeyOf(kAllLevels.last)].stars = 1;
  Win();
  EXPECT_TRUE(StoredFinale().isRush);
  EXPECT_EQ(GB.missionStatuses.At(KeyOf(E_MissionId::WinAGameInMatchRushMode)),
            CS::MISSION_STATUS_CLAIM);
  EXPECT_GT(GB.rewardOwed.diamonds, 0);
  ASSERT_TRUE(Reaches(GameState::Win));
  EXPECT_EQ(GB.scoreTotalMatch3, 0);
  EXPECT_EQ(LoadInt(GetLevelKey(manager->currentLevel), 0), 0);
}

// Closed, or killed and launched again, a second into its finale.
class Match3FinaleCutShort : public Match3Finale, public testing::WithParamInterface<bool> {};

TEST_P(Match3FinaleCutShort, EndsAsASkipWouldOnce) {
  const bool isKill = GetParam();
  Win();
  // One second leaves the finale still running, which the next assertion confirms.
  RunFor(1);
  const M_Match3Finale finale = StoredFinale();
  ASSERT_TRUE(finale.IsUnderWay());
  // The stored score already holds the finale points earned so far, and the bonus comes on top.
  // More score may bring more stars but must not take away those already won.
  const int score = finale.score + finale.skipBonus;
  const int stars = std::max(finale.stars, StarsFor(finale.starScores, score));
  if (!isKill) {
    engine.Quit();
    ExpectWon(score, stars);
  }
  Relaunch();
  ExpectWon(score, stars);
  EXPECT_EQ(GB.rewardOwed.diamonds, 0) << "paid at the launch";
  // A second launch finds no finale under way, so the bonus and the gems must not be added again.
  Relaunch();
  ExpectWon(score, stars);
}

INSTANTIATE_TEST_SUITE_P(CloseOrKill, Match3FinaleCutShort, testing::Bool(),
                         [](const auto& info) { return info.param ? "Kill" : "Close"; });

TEST(Match3SkipBonus, SharesTheDrawAmongTheColours) {
  struct Case {
    int draw, movesLeft, colorLimit, bonus;
  };
  // 2999 * 5 / 6 is 2499 and 500 * 1 / 6 is 83, both rounded down. Zero colours gives 0 instead of
  // a division by zero.
  for (const Case& c :
       {Case{2999, 5, 6, 2499}, Case{500, 1, 6, 83}, Case{500, 0, 6, 0}, Case{2999, 5, 0, 0}}) {
    EXPECT_EQ(SkipBonus(c.draw, c.movesLeft, c.colorLimit), c.bonus)
        << c.draw << " x " << c.movesLeft << " / " << c.colorLimit;
  }
}

TEST_F(Match3Finale, ADamagedRecordPaysNoMoreThanALevelCan) {
  // Each bad field has its own limit: the negative score and gems add nothing, 9 stars become 3,
  // and the bonus is cut to the largest draw times the most moves a skip can count.
  UtilsMirt::SaveValue(CS::KEYSAVED_MATCH_3_FINALE, M_Match3Finale{.level = 1,
                                                                   .score = -40,
                                                                   .stars = 9,
                                                                   .starScores = {30, 500, 1000},
                                                                   .skipBonus = 2'000'000'000,
                                                                   .gemsOwed = -3});
  Relaunch();
  EXPECT_EQ(LoadInt(GetLevelKey(1), 0), 3);
  EXPECT_EQ(LoadInt(GetScoreKey(1), 0), CS::MATCH_3_SKIP_DRAW_MOST * CS::MATCH_3_SKIP_MOVES_MOST);
  EXPECT_EQ(GB.moneyYellow, CalculateGemsRewarded_Match3(
                                1, 3, CS::MATCH_3_SKIP_DRAW_MOST * CS::MATCH_3_SKIP_MOVES_MOST));
  EXPECT_FALSE(StoredFinale().IsUnderWay());
}

}  // namespace
}  // namespace mirt::match3
