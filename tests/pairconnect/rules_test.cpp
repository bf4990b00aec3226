/*
 * Checks the rules for dealing, connecting and removing pairs, for times and scores, and for
 * reading missions. Paths are compared with a plain search, CanWalk, over random boards, while
 * slides, scores and bad missions are compared with fixed tables. The tests share no state.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/assets/data_file.h"
#include "pairconnect/rules/dealing.h"
#include "pairconnect/rules/path.h"
#include "pairconnect/rules/scoring.h"

namespace mirt::pairconnect {
namespace {

// Tries the four directions and, from each empty cell of a run, every way on with one run fewer,
// so runs = 3 allows two turns. The target holds a tile and so ends the run that reaches it, which
// is why it is compared only after the inner loop. The falling count of runs ends the recursion.
bool CanWalk(const Grid& grid, Cell from, Cell to, int runs) {
  if (runs == 0) return false;
  for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
    Cell cell = from + step;
    for (; grid.IsEmpty(cell); cell = cell + step) {
      if (CanWalk(grid, cell, to, runs - 1)) return true;
    }
    if (cell == to) return true;
  }
  return false;
}

TEST(PairsRules, PathsAgreeWithTryingEveryWalk) {
  Random random;
  for (int round = 0; round < 150; ++round) {
    // The factor 2 keeps the number of tiles even, as pairs need. Three pictures give many equal
    // tiles to connect, and the gaps range from full boards to sparse ones.
    Grid grid = Deal(2 * random.Int(1, 4), random.Int(1, 6), 3, random);
    const float gaps = random.Float(0, 0.7f);
    for (const Cell cell : grid.Tiles()) {
      if (random.Chance(gaps)) grid[cell] = Grid::kEmpty;
    }
    for (const Cell a : grid.Tiles()) {
      for (const Cell b : grid.Tiles()) {
        if (a == b) continue;
        ASSERT_EQ(CheckPath(grid, a, b).has_value(), grid[a] == grid[b] && CanWalk(grid, a, b, 3));
      }
    }
  }
}

TEST(PairsRules, DealingEndsWithPairsForEveryCount) {
  Random random;
  for (int pairs = 1; pairs <= 3 * kPictureCount; ++pairs) {
    const Grid grid = Deal(pairs, 2, kPictureCount, random);
    std::map<int, int> copies;
    for (const Cell cell : grid.Tiles()) ++copies[grid[cell]];
    // Beyond kPictureCount pairs some picture must serve twice, so four copies are as good as two
    // and only odd counts fail.
    for (const auto& [picture, count] : copies) ASSERT_EQ(count % 2, 0);
    if (pairs <= kPictureCount) ASSERT_EQ(std::ssize(copies), pairs);
  }
}

TEST(PairsRules, SlidesCloseBothGapsInEitherOrder) {
  using enum MoveMode;
  struct Case {
    MoveMode mode;
    std::string_view before;  // A row from the left, or a column from the bottom.
    std::string_view after;
  };
  // X marks the removed pair and a dot an empty cell. OutToIn turns "aXbcXd" into ".abcd.", as a
  // moves one cell right and d one cell left; InToOut parts "XabcdX" in the middle into "ab..cd".
  constexpr Case kCases[] = {{Idle, "aXbXc", "a.b.c"},        {Left, "aXbXc", "abc.."},
                             {Right, "aXbXc", "..abc"},       {Up, "aXbXc", "..abc"},
                             {Dow, "aXbXc", "abc.."},         {OutToIn, "aXbcXd", ".abcd."},
                             {OutToIn, "abcXdXe", "abcde.."}, {InToOut, "XabcdX", "ab..cd"},
                             {InToOut, "abcXdXe", "abc..de"}};
  for (const Case& test : kCases) {
    const int length = static_cast<int>(test.before.size());
    const bool isColumn = test.mode == Up || test.mode == Dow;
    const auto at = [&](int i) { return isColumn ? Cell{1, i + 1} : Cell{i + 1, 1}; };
    Grid grid = isColumn ? Grid(1, length) : Grid(length, 1);
    for (int i = 0; i < length; ++i) grid[at(i)] = test.before[i];
    const Cell a = at(static_cast<int>(test.before.find('X')));
    const Cell b = at(static_cast<int>(test.before.rfind('X')));
    for (const Grid& slid :
         {WithoutPair(grid, test.mode, a, b), WithoutPair(grid, test.mode, b, a)}) {
      std::string after;
      for (int i = 0; i < length; ++i) after += slid.IsEmpty(at(i)) ? '.' : char(slid[at(i)]);
      EXPECT_EQ(after, test.after);
    }
  }
}

TEST(PairsRules, TimesScoresAndStars) {
  EXPECT_EQ(TimeFor({.width = 4, .height = 4}), 52);
  EXPECT_EQ(TimeFor({.width = 4, .height = 4, .moveMode = MoveMode::Up}), 43);
  EXPECT_EQ(TimeFor({.width = 4, .height = 5}), 72);
  EXPECT_EQ(HintCooldown(72), 60);
  EXPECT_EQ(SwapCooldown(72), 40);
  EXPECT_EQ(SwapCooldown(230), 120);
  EXPECT_EQ(FinalScore({.width = 8}, 131, 0.5f), 196);
  EXPECT_EQ(FinalScore({.width = 4, .moveMode = MoveMode::Left}, 85, 10.5f), 110);
  EXPECT_EQ(StarsOf(GetLevelStateFromTime(30, 100)), 3);
  EXPECT_EQ(StarsOf(GetLevelStateFromTime(20, 100)), 2);
  EXPECT_EQ(StarsOf(GetLevelStateFromTime(19, 100)), 1);
}

TEST(PairsRules, MalformedMissionsAreRefused) {
  std::string twelve;
  for (int i = 0; i < 12; ++i) twelve += "mission a b\n  board 2 2 up\n";
  for (const char* text :
       {"", "mission a b", "mission a b\n  board 3 3 up", "mission a b\n  board 4 4",
        "mission a b\n  board 4 4 round", "mission a b\n  board 4 8 up", twelve.c_str()}) {
    // Parsing stands inside the macro too, so a DataError from either step counts as a refusal.
    EXPECT_THROW(ReadMissions(DataNode::Parse(text, "test")), DataError) << text;
  }
}

}  // namespace
}  // namespace mirt::pairconnect
