/*
 * Plays one swap on small sketched boards and compares the layers, goal counts and game states
 * that follow. A sketch lists the pieces, then the layers of the squares, then board lines and
 * level lines, with slashes between rows. Most tests go through StartAndPlay, while those that
 * need other refills or another swap call Start and Play of the base fixture. Layers are read at a
 * cell as it is now, but pieces are followed from the cell they started in.
 */
#include "match3/play/board_test.h"

namespace mirt::match3 {
namespace {

// Every board here has the same move, which matches the first three cells of the top row.
constexpr Move kMove{{3, 0}, {2, 0}};

class Match3Blocks : public BoardTest {
 protected:
  // Spirals drop in, so that no chance match follows the one that is played.
  void StartAndPlay(Sketch sketch) {
    // Replaces whatever board lines the caller gave. Columns 0 to 2 are the ones that the match
    // empties.
    sketch.boardLines = "spawner 0 0 @ 1; spawner 1 0 @ 1; spawner 2 0 @ 1";
    Start(sketch);
    Play(kMove);
  }

  std::string Row(int row) const {
    std::string text = LayersAt({0, row});
    for (int col = 1; col < Board().layout.Cols(); ++col) text += ' ' + LayersAt({col, row});
    return text;
  }
};

TEST_F(Match3Blocks, AMatchTakesOneLayerUnderItAndNextToIt) {
  // The swap turns 0 0 1 0 into 0 0 0 1, so columns 0 to 2 match and column 3 keeps its layers. In
  // column 1 the wire takes the hit, so the s under it stays.
  StartAndPlay({"0 0 1 0/- - - -/. . . .", "sss sw s s/bbb mm c b/. . . ."});
  EXPECT_EQ(Row(0), "ss s . s");
  EXPECT_EQ(Row(1), "bb m . b");
  EXPECT_FALSE(IsGone({1, 0})) << "the wire saved it";
}

TEST_F(Match3Blocks, ASpiralGoesWithItsNeighborAndARockStopsAStripe) {
  // The matched 0h fires along row 0 and is stopped in column 4, so the 2 behind it survives.
  StartAndPlay({"0h 0 1 0 - 2/@ . . . . ./@ . . . . .", ". . . . u ./. . . . . ./. . . . . ."});
  EXPECT_TRUE(IsGone({0, 1}));
  EXPECT_FALSE(IsGone({0, 2}));
  EXPECT_FALSE(IsGone({5, 0}));
  EXPECT_EQ(LayersAt({4, 0}), "u");
}

TEST_F(Match3Blocks, ChocolateGrowsByOneAfterAMoveThatSparesIt) {
  const auto count = [this] {
    return std::ranges::count(Board().GetSquares(), SquareTypes::ThrivingBlock, &Square::Type);
  };
  constexpr std::string_view kPieces = "0 0 1 0/. . . ./. . . ./- . . -";
  StartAndPlay({kPieces, ". . . ./. . . ./. . . ./c . . c"});
  EXPECT_EQ(count(), 3);
  StartAndPlay({kPieces, ". . . ./. . . ./. . . ./F . . F"});
  EXPECT_EQ(count(), 1);
  // The match breaks the chocolate at {0, 1}, so nothing grows and 1 of 2 is left.
  StartAndPlay({"0 0 1 0/- . . ./. . . ./. . . -", ". . . ./c . . ./. . . ./. . . c"});
  EXPECT_EQ(count(), 1);
}

TEST_F(Match3Blocks, EachGoalIsWonByItsMoveAndNotByLess) {
  constexpr std::string_view kPieces = "0 0 1 0/. . . ./. . . .";
  // With a single move, a goal that is not met fails at once, which the status check below relies
  // on. In the jelly cases the match spreads jelly only if some lay under it.
  const std::pair<Sketch, int> cases[] = {
      {{kPieces, {}, {}, "moves 1; goal collect 0 3"}, 0},
      {{kPieces, {}, {}, "moves 1; goal collect 0 5"}, 2},
      {{"0v 0 1 0/. . . ./. . . .", {}, {}, "moves 1; goal collect ?h 1"}, 0},
      {{"0 0 1 0/@ . . ./. . . .", {}, {}, "moves 1; goal collect @ 1"}, 0},
      {{kPieces, {}, {}, "moves 1; goal stars 1"}, 0},
      {{kPieces, {}, {}, "moves 1; goal score 2"}, 470},
      {{kPieces, "s s s ./. . . ./. . . .", {}, "moves 1; goal sugar"}, 0},
      {{kPieces, "ss s . s/. . . ./. . . .", {}, "moves 1; goal sugar"}, 2},
      {{"0 0 1 0/. - . ./. . . .", ". . . ./. b . ./. . . .", {}, "moves 1; goal solid"}, 0},
      {{kPieces, "j . . j/j j j j/j j j j", {}, "moves 1; goal jelly"}, 0},
      {{kPieces, ". . . j/j j j j/j j j j", {}, "moves 1; goal jelly"}, 3},
      {{kPieces, "Bs Bs Ts ./B B T ./. . . .", {}, "moves 1; goal buried"}, 2},
      {{kPieces, "Bs Bs . ./B Bs . ./. . . .", {}, "moves 1; goal buried"}, 1},
  };
  for (const auto& [sketch, left] : cases) {
    SCOPED_TRACE(fmt::format("{} on {}", sketch.levelLines, sketch.cells));
    StartAndPlay(sketch);
    EXPECT_EQ(GoalLeft(), left);
    EXPECT_EQ(manager->GetGameStatus(),
              left == 0 ? GameState::PreWinAnimations : GameState::PreFailed);
  }
}

TEST_F(Match3Blocks, APackageSpreadsJellyOnlyFromUnderItself) {
  for (const auto& [cells, row] :
       {std::pair{". . . ./j . . ./. . . .", "j . . ."}, {". j . ./. . . ./. . . .", "j j j ."}}) {
    StartAndPlay({"0 0p 1 0/. . . ./. . . .", cells, {}, "moves 9; goal jelly"});
    EXPECT_EQ(Row(1), row);
  }
}

TEST_F(Match3Blocks, ATreasureIsCollectedOnceBare) {
  // Started without the spiral spawners on purpose: with spirals dropping in, the goal table
  // expects the same sketch to keep both treasures.
  Start({"0 0 1 0/. . . ./. . . .", "Bs Bs Ts ./B B T ./. . . .", {}, "moves 1; goal buried"});
  Play(kMove);
  EXPECT_EQ(Row(1), ". . . .");
  EXPECT_EQ(manager->GetGameStatus(), GameState::PreWinAnimations);
}

TEST_F(Match3Blocks, AnIngredientOutlastsAStripeAndLeavesAtTheBottom) {
  Start({". . . . ./0h 0 1 0 i0/. . . . .", {}, {}, "moves 9; goal collect i0 2"});
  Play({{3, 1}, {2, 1}});
  EXPECT_FALSE(IsGone({4, 1}));

  Start({". . . ./i0 . . ./0 0 1 0", {}, {}, "moves 9; goal collect i0 2"});
  Play({{3, 2}, {2, 2}});
  EXPECT_EQ(GoalLeft(), 1);
  EXPECT_EQ(Board().GetItemsOfType(ItemsTypes::INGREDIENT).size(), 1)
      << "the second has dropped in";
}

}  // namespace
}  // namespace mirt::match3
