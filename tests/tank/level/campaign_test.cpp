#include <fmt/core.h>

#include "support/play_test.h"

namespace mirt {
namespace {

// Everything can be won by the pointer alone, with the pets that a player has by then.
class LongAdventureTest : public PlayTest, public testing::WithParamInterface<int> {};
class LongRushTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(LongAdventureTest, TheBotWins) {
  Play(fmt::format("start adventure {}\n bot\n expect bot.won true", GetParam()));
}

TEST_P(LongRushTest, TheBotWins) {
  Play(fmt::format("start rush {}\n bot\n expect bot.won true", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Level, LongAdventureTest, testing::Range(1, 46),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Scene, LongRushTest, testing::Range(1, 6),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mirt
