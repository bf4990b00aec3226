/*
 * Plays sketched boards to check how single pieces behave: bonuses made by a swap, pairs of
 * bonuses, colour bombs, flyers, time bombs and spawners. A swap goes through the pointer as in
 * play, and the test then looks at which starting pieces are gone, which types are on the board
 * and how many moves remain. Cells drawn as dots get random pieces, so chance matches can add to
 * what a move destroys.
 */
#include "match3/pieces/item_kinds.h"
#include "match3/play/board_test.h"

namespace mirt::match3 {
namespace {

using Match3Pieces = BoardTest;
using enum ItemsTypes;

TEST_F(Match3Pieces, ASwapWithNoMatchIsUndoneAndFree) {
  Start({"0 0 1/. . 0/. . ."});
  const Item* item = Board().GetItem({0, 0});
  Play({{0, 0}, {0, 1}});
  EXPECT_EQ(Board().GetItem({0, 0}), item);
  EXPECT_EQ(item->Object().LocalPosition(), Board().PositionOf({0, 0}));
  EXPECT_EQ(manager->levelData.limit, 20);

  // Lifts the 0 from row 1 into the top row, which makes three in a row and so costs one move of
  // the 20.
  Play({{2, 1}, {2, 0}});
  EXPECT_EQ(manager->levelData.limit, 19);
  EXPECT_GE(manager->Score, 30);
}

TEST_F(Match3Pieces, TheMovedPieceBecomesTheBonus) {
  // In each board the 0 at {2, 2} is dragged down to {2, 3}, where it completes the pattern.
  const std::pair<std::string_view, ItemsTypes> cases[] = {
      {". . . . ./. . . . ./. . 0 . ./0 0 1 0 ./. . . . .", HORIZONTAL_STRIPED},
      {". . . . ./. . . . ./. . 0 . ./0 0 1 0 0/. . . . .", MULTICOLOR},
      {". . . . ./. . . . ./. . 0 . ./0 0 1 . ./. . 0 . ./. . 0 . .", PACKAGE},
      {". . . . ./. . . . ./. . 0 . ./. 0 1 . ./. 0 0 . .", MARMALADE},
  };
  for (const auto& [pieces, bonus] : cases) {
    Start({pieces});
    Drag({{2, 2}, {2, 3}});
    // Waits with Drag and not Play, because the bonus must be seen near the cell of the moved
    // piece before it can fall away.
    ASSERT_TRUE(RunUntil([&] { return !Board().GetItemsOfType(bonus).empty(); }, 1)) << pieces;
    const Vec2 place = Board().GetItemsOfType(bonus)[0]->Object().LocalPosition();
    EXPECT_LT(Distance(place, Board().PositionOf({2, 3})), 0.2f) << pieces;
    Settle();
  }
}

TEST_F(Match3Pieces, EachPairOfBonusesHasItsEffect) {
  struct Case {
    std::string pair;  // The first is dragged onto the second, which is in the centre.
    std::vector<Coord> destroyed;
    int leastDestroyed;
  };
  // The board is 7 by 7. Two stripes clear a row and a column, 7 + 7 - 1 = 13; a stripe with a
  // package clears three of each, 21 + 21 - 9 = 33; two packages side by side clear 4 by 3 = 12.
  const Case cases[] = {
      {"0h 1h", {{0, 3}, {6, 3}, {3, 0}, {3, 6}}, 13},
      {"0v 1p", {{0, 2}, {6, 4}, {2, 0}, {4, 6}}, 33},
      {"0p 1v", {{0, 2}, {6, 4}, {1, 0}, {3, 6}}, 33},
      {"0p 1p", {{1, 2}, {1, 4}, {4, 2}, {4, 4}}, 12},
      {"* 1", {{0, 0}, {6, 6}}, 4},
      {"1h *", {{0, 0}, {6, 6}}, 18},
      {"* 1p", {{0, 1}, {6, 5}, {1, 2}}, 15},
      {"1m *", {{0, 0}, {6, 6}}, 10},
      {"* *", {{0, 6}, {6, 0}}, 49},
      {"0m 1m", {}, 6},
      {"0m 1h", {{0, 3}, {6, 3}}, 14},
      {"0p 1m", {{4, 2}, {4, 4}}, 12},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.pair);
    const std::string blank = ". . . . . . ./";
    // The two corners hold the only 1s that are placed on purpose, so a colour bomb that takes 1
    // must reach both.
    Start({"1 . . . . . ./" + blank + blank + ". . " + test.pair + " . . ./" + blank + blank +
           ". . . . . . 1"});
    Play({{2, 3}, {3, 3}});
    EXPECT_EQ(manager->moveID, 1);
    EXPECT_TRUE(IsGone({2, 3}) && IsGone({3, 3}));
    for (const Coord at : test.destroyed) EXPECT_TRUE(IsGone(at)) << at.col << ',' << at.row;
    // Only a lower bound, since refills and chance matches may destroy more.
    EXPECT_GE(
        std::ranges::count_if(Board().layout.Cells(), [this](Coord at) { return IsGone(at); }),
        test.leastDestroyed);
    EXPECT_EQ(Board().GetItems().size(), 49);
  }
}

TEST_F(Match3Pieces, AColorBombTakesTheColorOfWhatHitsItAndOfATimeBomb) {
  // The match at {0, 3} to {2, 3} includes 0h, whose stripe hits the colour bomb, which then takes
  // the 0s.
  Start({"0 . . . ./. . . . ./. . 0 . ./0 0h 1 . *"});
  Play({{2, 2}, {2, 3}});
  EXPECT_TRUE(IsGone({0, 0}));

  // A colour bomb and a time bomb need a match to be swapped; here the 0t lands next to two 0s.
  Start({"0 . . . ./. . . . ./. . 0t . ./0 0 * . ."});
  Play({{2, 3}, {2, 2}});
  EXPECT_TRUE(IsGone({0, 0}) && IsGone({2, 2}));
}

TEST_F(Match3Pieces, FlyersSeekTheGoalAndGiveUpWithoutATarget) {
  Start({"0m 0m . . ./. . . . ./. . . . .",
         ". . . . ./. . . . ./. . . . s",
         {},
         "moves 9; goal sugar"});
  Play({{0, 0}, {1, 0}});
  EXPECT_EQ(GoalLeft(), 0);

  Start({"0m 0m -/- - -/- - -"});
  Play({{0, 0}, {1, 0}});
  EXPECT_EQ(Board().GetItems().size(), 2);
}

TEST_F(Match3Pieces, ATimeBombCountsTurnsAndLosesTheLevel) {
  Start({"0 0 1 ./. . 0 ./. . . ./. . . 2t", ". . . ./. . . ./. . . ./. . . w", "bomb-timer 3"});
  const Handle<ItemTimeBomb> bomb = ItemTimeBomb::AllOn(Board())[0];
  EXPECT_EQ(bomb->Timer(), 10);
  // The turn that follows counts it down to 0.
  bomb->SetTimer(1);
  Play({{2, 1}, {2, 0}});
  EXPECT_EQ(manager->GetGameStatus(), GameState::BombFailed);

  manager->ContinueFailed();
  // The second call must change nothing: the timer is set to 5 and the one spent move is not given
  // back.
  manager->ContinueFailed();
  EXPECT_TRUE(Reaches(GameState::Playing));
  EXPECT_EQ(bomb->Timer(), 5);
  EXPECT_EQ(manager->levelData.limit, 19);

  bomb->SetTimer(0);
  manager->CheckWinLose();
  // Giving up while the bomb is about to go off must not count the loss early or twice.
  manager->GiveUp();
  RunFor(2);
  EXPECT_EQ(GB.lossesMatch3, 0) << "not before the explosion";
  EXPECT_TRUE(Reaches(GameState::GameOver));
  EXPECT_EQ(GB.lossesMatch3, 1);
}

TEST_F(Match3Pieces, SpawnersDropTheirPieces) {
  Start({"0 0 1/. . 0/. . .", {}, "spawner 0 0 @ 1; spawner 1 0 * 1"});
  Play({{2, 1}, {2, 0}});
  EXPECT_EQ(Board().GetItem({0, 0})->Type(), SPIRAL);
  EXPECT_EQ(Board().GetItem({1, 0})->Type(), MULTICOLOR);
}

}  // namespace
}  // namespace mirt::match3
