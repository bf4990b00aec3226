#include <gtest/gtest.h>

#include "playtest/bots/tank/memory.h"

namespace mirt {
namespace {

using playtest::tank::FishSeen;
using playtest::tank::Memory;
using playtest::tank::TankView;

// A tank whose first slot sells mothers, with the fish in view at that time.
TankView At(double time, std::vector<FishSeen> fish = {}) {
  TankView view{.time = time, .fish = std::move(fish)};
  view.slots[0] = {.shows = true, .isOpen = true, .fish = E_FishId::Mom, .price = 200};
  return view;
}

// A fish bought jumps in some moments later. Until then the bot counts it as coming, or it would
// buy it again on the next look, as it once did with the coins of a wave.
TEST(TankBotMemoryTest, AFishBoughtIsCountedUntilItJumpsIn) {
  Memory memory;
  memory.Watch(At(10));
  memory.Bought(E_ButtonToolBarId::Slot1);
  memory.Bought(E_ButtonToolBarId::Slot1);
  memory.Watch(At(10.2));
  EXPECT_EQ(memory.Ordered(E_FishId::Mom), 2);
  EXPECT_EQ(memory.Ordered(E_FishId::Goldie), 0);

  // A young Goldie born in the tank is no purchase; a mother jumping in is.
  const FishSeen born{.id = 4, .kind = E_FishId::Goldie};
  const FishSeen bought{.id = 5, .kind = E_FishId::Mom, .isArriving = true};
  memory.Watch(At(10.4, {born}));
  EXPECT_EQ(memory.Ordered(E_FishId::Mom), 2);
  memory.Watch(At(10.6, {born, bought}));
  EXPECT_EQ(memory.Ordered(E_FishId::Mom), 1);
  memory.Watch(At(10.8, {born, bought}));
  EXPECT_EQ(memory.Ordered(E_FishId::Mom), 1);

  // One that never shows, as when the coins were not enough after all, is forgotten.
  memory.Watch(At(12.5, {born, bought}));
  EXPECT_EQ(memory.Ordered(E_FishId::Mom), 0);
}

}  // namespace
}  // namespace mirt
