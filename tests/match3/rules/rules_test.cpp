/*
 * Tests the match, swap, hint, falling, reshuffle and chance rules on plain grids, with no scene
 * or engine running. A sketch becomes a grid, one rule is applied, and the result is compared with
 * a table or with conditions such as no match left and a move to be found. Where chance is
 * involved the random source has a fixed seed, so results repeat from run to run.
 */
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "match3/boards.h"
#include "match3/rules/chance.h"
#include "match3/rules/falling.h"
#include "match3/rules/hints.h"

namespace mirt::match3 {
namespace {

using enum ItemsTypes;

TEST(Match3Rules, EachPatternMakesItsBonus) {
  struct Case {
    Sketch sketch;
    ItemsTypes bonus;
    int pieces;
  };
  // A count of 0 means no match at all. Longer lines win over crosses, as in the seven pieces that
  // make a MULTICOLOR, and a square ignores a fifth piece beside it. A wall to the right of {0, 0}
  // cuts that cell off, leaving a line of three or no square.
  const Case cases[] = {
      {{"0 0h 0t/. . ./. . ."}, NONE, 3},
      {{"0 0 0 0/. . . ./. . . ."}, HORIZONTAL_STRIPED, 4},
      {{"0 . ./0 . ./0 . ./0 . ."}, VERTICAL_STRIPED, 4},
      {{"0 0 0/0 . ./0 . ."}, PACKAGE, 5},
      {{"0 0 0/. 0 ./. 0 ."}, PACKAGE, 5},
      {{". 0 . ./0 0 0 0/. 0 . ."}, PACKAGE, 6},
      {{"0 0 0 0 0 0/. . . . . ./. . . . . ."}, MULTICOLOR, 6},
      {{"0 0 0 0 0/. . 0 . ./. . 0 . ."}, MULTICOLOR, 7},
      {{"0 0 ./0 0 ./. . ."}, MARMALADE, 4},
      {{"0 0 0/0 0 ./. . ."}, MARMALADE, 4},
      {{"0 0 0 0/0 0 . ./. . . ."}, HORIZONTAL_STRIPED, 4},
      {{"0 0 0 0/. . . ./. . . .", {}, "wall 0 0 >"}, NONE, 3},
      {{"0 0 ./0 0 ./. . .", {}, "wall 0 0 >"}, NONE, 0},
      {{"0 i0 0/0 * 0/@ @ @"}, NONE, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.sketch.pieces);
    const std::vector<Combine> found = GetCombines(SketchedGrid(test.sketch).grid);
    ASSERT_EQ(found.size(), test.pieces > 0 ? 1 : 0);
    if (found.empty()) continue;
    EXPECT_EQ(found[0].nextType, test.bonus);
    EXPECT_EQ(std::ssize(found[0].items), test.pieces);
  }
}

TEST(Match3Rules, SwapsThatNeedNoMatch) {
  struct Case {
    std::string pair;
    bool isAllowed;
    bool isAllowedAsFreeMove;
  };
  // Two bonuses, or a colour bomb with a plain piece, swap without a match. A free move also lets
  // plain pieces and ingredients move, but does not help a spiral, a time bomb, or a colour bomb
  // with an ingredient.
  const Case cases[] = {
      {"0 1", false, true},    {"0h 1", false, true},   {"0h 1p", true, true},
      {"0m 1m", true, true},   {"* 1", true, true},     {"* *", true, true},
      {"* i0", false, false},  {"@ *", false, false},   {"* 1t", false, false},
      {"0t 1t", false, false}, {"0p 1t", false, false}, {"i0 1", false, true},
  };
  for (const Case& test : cases) {
    const SketchedGrid board({test.pair + " ./. . ./. . ."});
    const Move move{{0, 0}, {1, 0}};
    EXPECT_EQ(JudgeSwap(board.grid, move).isAllowed, test.isAllowed) << test.pair;
    EXPECT_EQ(JudgeSwap(board.grid, move, true).isAllowed, test.isAllowedAsFreeMove) << test.pair;
  }
}

TEST(Match3Rules, HintsAreOnlySwapsThatWouldBeAccepted) {
  constexpr std::string_view kOneMove = "0 0 1/@ @ 0/@ @ @";
  const std::vector<Hint> hints = FindHints(SketchedGrid({kOneMove}).grid);
  ASSERT_EQ(hints.size(), 1);
  EXPECT_EQ(hints[0].move, (Move{{2, 1}, {2, 0}}));
  // The piece to be moved comes first, then those it will match.
  EXPECT_THAT(hints[0].items, testing::ElementsAre(Coord{2, 1}, Coord{0, 0}, Coord{1, 0}));

  // The first wall breaks the line of the match, the second lies between the two cells to be
  // swapped, and the wire holds the piece that would have to move.
  const Sketch dead[] = {{kOneMove, {}, "wall 1 0 >"},
                         {kOneMove, {}, "wall 2 0 v"},
                         {kOneMove, ". . ./. . w/. . ."},
                         {"* i0 1/@ @ 0/@ @ @"}};
  for (const Sketch& sketch : dead)
    EXPECT_THAT(FindHints(SketchedGrid(sketch).grid), testing::IsEmpty());

  const SketchedGrid square({"0 0 1/0 1 0/@ @ @"});
  EXPECT_TRUE(PredictCombine(square.grid, MARMALADE));
  EXPECT_FALSE(PredictCombine(square.grid, PACKAGE));
}

TEST(Match3Rules, APieceFallsAlongItsPath) {
  struct Case {
    Sketch sketch;
    Coord hole;
    Coord end;  // Of the ingredient.
  };
  // In turn: falling one cell down its column, being held by a wire while the hole fills from
  // elsewhere, passing through a teleport from {0, 2} to {2, 0}, and moving left with the flow.
  const Case cases[] = {
      {{". i0 ./. . ./. . ."}, {1, 2}, {1, 1}},
      {{". i0 ./. . ./. . .", ". w ./. . ./. . ."}, {1, 1}, {1, 0}},
      {{". . ./. . ./i0 . .", {}, "teleport 0 2 2 0"}, {2, 2}, {2, 0}},
      {{". . ./. i0 ./. . .", {}, "flow;   < < <;   < < <;   < < <"}, {0, 1}, {0, 1}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.sketch.pieces);
    SketchedGrid board(test.sketch);
    board.grid[test.hole].piece.reset();
    Settle(board.grid);
    EXPECT_EQ(board.grid[test.end].piece->type, INGREDIENT);
    // Settling also refills the board, so no cell may stay vacant.
    for (const Coord at : board.layout.Cells()) EXPECT_FALSE(board.grid[at].IsVacant());
  }
}

TEST(Match3Rules, PiecesDoNotCircleThroughATeleport) {
  // A slide from the middle column to below the block would come round to the middle again.
  SketchedGrid board({"- . ./. . ./. . .", "b . ./. . ./. . .", "teleport 0 2 1 0"});
  board.grid[{0, 1}].piece.reset();
  board.grid[{1, 2}].piece.reset();
  // The cap turns an endless circle into a failure instead of a hang.
  int steps = 0;
  while (steps < 100 && !FallOneStep(board.grid).empty()) ++steps;
  EXPECT_LT(steps, 100);
}

TEST(Match3Rules, RecoloringLeavesAMoveAndNoMatch) {
  Random random(1);
  for (int colors = 3; colors <= kColorCount; ++colors) {
    // Starts with a single colour throughout, so matches fill the board until it is recoloured.
    SketchedGrid board({"0 0 0 0/0 0 0 0/0 0 0 0/0 0 0 0"});
    ASSERT_TRUE(Recolor(board.grid, board.layout.Cells(), colors, random));
    EXPECT_THAT(GetCombines(board.grid), testing::IsEmpty());
    EXPECT_THAT(FindHints(board.grid), testing::Not(testing::IsEmpty()));
  }
  // Two cells cannot hold a match of three, whatever the colours, so recolouring must report
  // failure.
  SketchedGrid cramped({"0 1 @/@ @ @/@ @ @"});
  EXPECT_FALSE(Recolor(cramped.grid, std::vector<Coord>{{0, 0}, {1, 0}}, 3, random));
}

TEST(Match3Rules, AReshuffleReachesBelowBlocksOnlyWhenItMust) {
  Random random(1);
  // The open columns offer enough room for a move, so the 0 and 1 under the block keep their
  // colours.
  SketchedGrid roomy({"- . . . ./0 . . . ./1 . . . .", "b . . . ./. . . . ./. . . . ."});
  ASSERT_TRUE(Reshuffle(roomy.grid, 6, random));
  EXPECT_EQ((roomy.grid[{0, 1}].piece->color), 0);
  EXPECT_EQ((roomy.grid[{0, 2}].piece->color), 1);

  // Blocks cover the whole top row, so there is nothing to reshuffle but the pieces below them.
  SketchedGrid roofed({"- - -/0 1 2/3 4 5", "b b b/. . ./. . ."});
  EXPECT_TRUE(Reshuffle(roofed.grid, 3, random));
}

TEST(Match3Rules, LotsKeepTheirBias) {
  Random random(1);
  std::array<int, 5> picks{};
  for (int i = 0; i < 4000; ++i) ++picks[NextRandom(5, random)];
  // Half of 4000 picks fall on 0. The spread of such a count is about 32, so a margin of 150
  // leaves ample room.
  EXPECT_NEAR(picks[0], 2000, 150);
  EXPECT_EQ(picks[3] + picks[4], 0);

  const SingleSpawn spawns[] = {{{SPIRAL}, 0.5f}, {{TimeBomb}, 0.5f}};
  // Both spawns have the same share, so missing the time bomb twenty times by luck would happen
  // about once in a million.
  for (int i = 0; i < 20; ++i) EXPECT_NE(PickSpawn(spawns, 1, random), 1);
}

}  // namespace
}  // namespace mirt::match3
