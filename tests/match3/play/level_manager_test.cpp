/*
 * Drives whole levels through the manager's states: winning, skipping the finale, failing and
 * continuing, changing boards, reshuffling and using boosts. Some tests set a state or call
 * CheckWinLose directly, to hit moments that play alone would reach only by luck. The last one
 * plays a large level at several frame rates and checks after each turn that the board has come to
 * rest.
 */
#include "core/persistence/save.h"
#include "match3/play/ai.h"
#include "match3/play/board_test.h"
#include "match3/play/progress.h"
#include "match3/rules/falling.h"
#include "match3/rules/hints.h"

namespace mirt::match3 {
namespace {

using Match3Driver = BoardTest;

constexpr std::string_view kPieces = "0 0 1 0 ./. . . . ./. . . . ./. . . . .";
constexpr Move kMove{{3, 0}, {2, 0}};

TEST_F(Match3Driver, AWinSpendsTheSpareMovesAndIsStoredOnce) {
  // A better score is stored beforehand, so the win must leave it alone. The star limits are out
  // of reach as well, yet a win still earns one star.
  UtilsMirt::SaveInt(GetScoreKey(1), 99999);
  LevelData level = LevelOf({kPieces, {}, {}, "moves 8; goal collect 0 3"});
  level.star1 = level.star2 = level.star3 = 99999;
  Start(level);
  Play(kMove);
  // Asking again during the finale and after the win must not count a second win.
  manager->CheckWinLose();
  ASSERT_TRUE(Reaches(GameState::Win));
  manager->CheckWinLose();
  RunFor(10);

  EXPECT_EQ(GB.winsMatch3, 1);
  EXPECT_EQ(manager->levelData.limit, 0);
  EXPECT_GT(manager->Score, 150) << "five striped pieces went off";
  EXPECT_EQ(UtilsMirt::LoadInt("Level.001.StarsCount", 0), 1);
  EXPECT_EQ(UtilsMirt::LoadInt("Score1", 0), 99999);
  EXPECT_EQ(UtilsMirt::LoadInt("ReachedLevel", 0), 2);
}

TEST_F(Match3Driver, ATouchSkipsTheFinaleForABonus) {
  Start({kPieces, {}, {}, "moves 8; goal collect 0 3"});
  Play(kMove);
  Tap({0, 0});
  EXPECT_EQ(manager->GetGameStatus(), GameState::Win);
  // The smallest draw is 500, and five moves over six colours make it at least 416.
  EXPECT_GE(manager->Score, 500 * 5 / 6);
}

TEST_F(Match3Driver, APlayOnGoalWaitsForTheLimit) {
  // One of the two moves is left after the goal is met, so the play-on goal keeps the level going.
  Start({kPieces, {}, {}, "moves 2; goal collect 0 3 play-on"});
  Play(kMove);
  EXPECT_TRUE(manager->IsPlaying());
}

TEST_F(Match3Driver, ATurnThatEndsInAPauseIsJudgedAfterIt) {
  Start({kPieces, {}, {}, "moves 1; goal collect 2 99"});
  Drag(kMove);
  // Pauses while the turn is still running. The ten seconds let it settle with no verdict, and the
  // move limit is judged only once play resumes.
  manager->SetGameStatus(GameState::Pause);
  RunFor(10);
  manager->SetGameStatus(GameState::Playing);
  EXPECT_TRUE(Reaches(GameState::PreFailed));
  manager->ContinueFailed();
  EXPECT_TRUE(Reaches(GameState::Playing));
  // The only move was used up, so the 5 here are those that continuing gave.
  EXPECT_EQ(manager->levelData.limit, 5);
}

TEST_F(Match3Driver, BoardsArePlayedInTurnAndTheLastIsNeverLeft) {
  // The goal of 99 pieces is there to keep the level from being won, so only the sugar goal can
  // lead to the next board.
  const Sketch sketch{kPieces,
                      "s . . . ./. . . . ./. . . . ./. . . . .",
                      {},
                      "moves 9; goal sugar; goal collect 2 99"};
  Start(LevelOf(sketch, BoardText(sketch)));
  Play(kMove);
  ASSERT_TRUE(Reaches(GameState::Playing));
  EXPECT_EQ(manager->CurrentSubLevel(), 2);
  Play(kMove);
  // Asks for a change while on the last board, which must go straight back to play.
  manager->SetGameStatus(GameState::ChangeSubLevel);
  EXPECT_EQ(GoalLeft(), 0);
  EXPECT_TRUE(manager->IsPlaying());
}

TEST_F(Match3Driver, ADeadBoardIsReshuffledLeftOrLost) {
  // The colour bomb is shut in by spirals, with which it cannot be swapped, and no other swap
  // makes a match.
  constexpr std::string_view kDead = "* @ 0 1/@ @ 2 3/0 1 4 5";
  Start({kDead});
  EXPECT_TRUE(Reaches(GameState::RegenLevel));
  EXPECT_TRUE(Reaches(GameState::Playing));
  EXPECT_TRUE(RunUntil([this] { return !manager->ai->currentPreCombine.empty(); }, 2));

  Start(LevelOf({kDead, {}, "move-on"}, BoardText({kPieces})));
  EXPECT_TRUE(Reaches(GameState::ChangeSubLevel));

  // Two coloured pieces can never make a match of three, so no reshuffle helps and the level is
  // lost.
  Start({"0 1 @/@ @ @/@ @ @"});
  EXPECT_TRUE(Reaches(GameState::GameOver));
}

TEST_F(Match3Driver, BoostsActAndAreSpentOnce) {
  std::vector<BoostType> spent;
  LevelManager::OnBoostSpent.Connect(*manager, [&](BoostType type) { spent.push_back(type); });
  // Armed before the level starts and absent from the spent list below, so it must not count as
  // spent.
  manager->ArmBoost(BoostType::ExtraMoves);
  manager->BoostPackage = 2;
  Start({". . . . ./. . . . ./. . . . ./. . . . ./. . . . ."});
  EXPECT_EQ(Board().GetItemsOfType(ItemsTypes::PACKAGE).size(), 2);

  Start({"0 0 1 0 */. . . . ./. . . . ./. . . . -", ". . . . ./. . . . ./. . . . ./. . . . bbb"});
  manager->ArmBoost(BoostType::ExtraTime);
  manager->ArmBoost(BoostType::FreeMove);
  Play({{0, 2}, {0, 3}});
  // Twenty moves at the start plus 5 from ExtraTime; the free move costs none.
  EXPECT_EQ(manager->levelData.limit, 25);

  manager->ArmBoost(BoostType::Bomb);
  // Press and release on one cell is a tap, and a boost that cannot act on its cell stays armed
  // for the next tap.
  Play({{4, 0}, {4, 0}});
  EXPECT_EQ(manager->ActivatedBoost(), BoostType::Bomb) << "not on a colour bomb";
  Play({{4, 3}, {4, 3}});
  EXPECT_EQ(LayersAt({4, 3}), "bb");

  manager->ArmBoost(BoostType::ExplodeArea);
  Play({{1, 1}, {1, 1}});
  EXPECT_TRUE(IsGone({0, 0}) && IsGone({2, 2}));
  using enum BoostType;
  EXPECT_THAT(spent, testing::ElementsAre(Packages, ExtraTime, FreeMove, Bomb, ExplodeArea));
}

TEST_F(Match3Driver, AMissingLevelLeavesTheMap) {
  UtilsMirt::SaveInt(kOpenLevelKey, 999);
  manager->SetGameStatus(GameState::PrepareGame);
  EXPECT_EQ(manager->GetGameStatus(), GameState::Map);
  EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("Level 999")));
}

TEST_F(Match3Driver, EveryTurnSettlesWithoutAHoleAtAnyFrameRate) {
  const LevelData level = ReadLevel(DataNode::Load(MIRT_TESTS_DIR "/match3/everything.level"));
  for (const int framesPerSecond : {8, 30, 144}) {
    SeedRandom(framesPerSecond);
    frameSeconds = 1.0f / static_cast<float>(framesPerSecond);
    Start(level);
    while (manager->IsPlaying() && manager->moveID < 25) {
      std::vector<Hint> hints = FindHints(Board().Snapshot());
      // With no hint the board needs a reshuffle, so time is given for it instead of a move.
      hints.empty() ? RunFor(4) : Play(ToolsRandom().Pick(hints).move);
      // A failed assertion inside Play returns only from Play, so the loop has to stop itself.
      ASSERT_FALSE(HasFatalFailure());

      // At rest nothing matches and nothing can fall any further. Positions and scales are
      // compared exactly, so a movement that stops a little short is caught.
      Grid grid = Board().Snapshot();
      ASSERT_THAT(GetCombines(grid), testing::IsEmpty());
      ASSERT_THAT(FallOneStep(grid), testing::IsEmpty());
      for (const Item* item : Board().GetItems()) {
        ASSERT_EQ(item->Object().LocalPosition(), Board().PositionOf(item->square->at));
        ASSERT_EQ(item->Object().Scale(), Vec2(1, 1));
      }
    }
    // Guards against a run that ended too early to have tested much.
    EXPECT_GE(manager->moveID, 10);
  }
}

}  // namespace
}  // namespace mirt::match3
