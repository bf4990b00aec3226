/*
 * Checks how lives refill over time spent away.
 */
#include "match3/economy/lives.h"

#include <gtest/gtest.h>

namespace mirt::match3 {
namespace {

TEST(Lives, TimeAwayGivesOneLifeOrAll) {
  // With 500 seconds left, 499 away already gives a life and restarts the timer at 960. Up to
  // 2880, three times 960, it stays one life; beyond that all five return. Negative time changes
  // nothing.
  const struct {
    float secondsAway;
    int count;
    float timer;
  } cases[] = {
      {100, 2, 400},  {498.5f, 2, 1.5f}, {499, 3, 960},
      {2880, 3, 960}, {2881, 5, 960},    {-4000, 2, 500},
  };
  for (const auto& [secondsAway, count, timer] : cases) {
    Lives lives{.count = 2, .RestLifeTimer = 500};
    lives.CatchUp(secondsAway);
    EXPECT_EQ(lives.count, count) << secondsAway;
    EXPECT_EQ(lives.RestLifeTimer, timer) << secondsAway;
  }
}

}  // namespace

}  // namespace mirt::match3
