/*
 * Checks the level reader from both sides: the amounts it works out for goals, and the messages
 * with which it refuses faulty levels. The levels are short sketches that LevelOf turns into full
 * level text and reads.
 */
#include <gmock/gmock.h>

#include "match3/boards.h"

namespace mirt::match3 {
namespace {

constexpr std::string_view kPlain = ". . ./. . ./. . .";

TEST(LevelReader, CountsWhatTheGoalsAskFor) {
  // Sugar counts the s layers, two of them in Bss, which makes 7. Buried counts whole things, not
  // cells: one B over four cells, one T over two and one L over two make 3. Jelly comes to 10, the
  // 12 cells less the two without a piece, and score 2 takes the second star's 500 from the
  // sketch.
  const LevelData level =
      LevelOf({.pieces = ". . . -/. . . ./- . . .",
               .cells = "Bs Bss j u/B Bs . T/bbb Ls Ls Ts",
               .levelLines = "seconds 60; goal sugar; goal buried; goal jelly; goal score 2"});
  EXPECT_TRUE(level.IsTimed());
  std::vector<int> amounts;
  for (const TargetObject& goal : level.targets) amounts.push_back(level.AmountOf(goal));
  EXPECT_THAT(amounts, testing::ElementsAre(7, 3, 10, 500));
}

TEST(LevelReader, RefusesWhatCannotWork) {
  // Each sketch has a single fault and is otherwise sound, so that the expected message is the
  // first one met. Fields left as {} are empty, which for the cells means bare ones.
  const std::pair<Sketch, std::string> cases[] = {
      {{kPlain, ". . ./. ./. . ."}, "needs 3 cells"},
      {{kPlain, ". . ./. x ./. . ."}, "unknown layer"},
      {{kPlain, ". . ./. ssss ./. . ."}, "too many layers"},
      {{kPlain, ". . ./. ws ./. . ."}, "cannot lie on each other"},
      {{kPlain, ". . ./. b ./. . ."}, "cannot hold a piece"},
      {{kPlain, ". . ./. B B/. B ."}, "not whole"},
      {{kPlain, ". . ./. j ./. . ."}, "jelly needs that goal"},
      {{". . ./. 7 ./. . ."}, "is not a piece"},
      {{". . ./- - -/. . .", ". . ./u u u/. . ."}, "never be refilled"},
      {{kPlain, {}, "teleport 1 2 1 0"}, "in a circle"},
      {{kPlain, {}, "spawner 1 1 @ 0.5"}, "no pieces enter"},
      {{kPlain, {}, "wall 3 0 v"}, "not on the board"},
      {{kPlain, {}, "move-on"}, "cannot move on"},
      {{kPlain, {}, {}, "moves 5; goal sugar"}, "nothing on the boards"},
      {{kPlain, {}, {}, "moves 5; seconds 5; goal stars 1"}, "either moves or seconds"},
      {{kPlain, {}, {}, "moves 5; goal stars 1; speed 3"}, "has no \"speed\""},
  };
  for (const auto& test : cases) {
    // The reading sits in a lambda because the matcher has to make the call itself to catch what
    // it throws.
    EXPECT_THAT([&] { LevelOf(test.first); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(test.second)));
  }
}

}  // namespace
}  // namespace mirt::match3
