/*
 * Checks that long play and many scene changes don't make memory or the scene grow. Each test
 * warms up first, so that pools and caches are filled, then takes an early footprint, plays much
 * longer and takes a late one. Both footprints are minima over several samples, and the late one
 * may exceed the early one by a small allowance at most.
 */
#include "core/state/gb.h"
#include "engine/base/heap.h"
#include "engine/scene/scene.h"
#include "support/play_test.h"

namespace mirt {
namespace {

// Coins, bubbles and the like come and go, so each figure is the least of several moments.
struct Footprint {
  // Starting at the maximum lets the first sample replace both figures.
  std::size_t bytes = SIZE_MAX;
  std::size_t objects = SIZE_MAX;

  void Sample() {
    bytes = std::min(bytes, HeapInUse().bytes);
    objects = std::min(objects, CountBelow(SceneRoot()) + CountBelow(LastingRoot()));
  }

  static std::size_t CountBelow(const SceneObject& object) {
    // An object counts as one plus its components, and its children are added recursively, so
    // leaked components show up too.
    std::size_t count = 1 + object.Components().size();
    for (const SceneObject* child : object.Children()) count += CountBelow(*child);
    return count;
  }
};

class LongEndurance : public PlayTest {
 protected:
  Footprint Repeat(int times, std::string_view script) {
    Footprint least;
    // A failed step ends the repetition, as hours of further play would tell nothing more.
    for (int i = 0; i < times && !HasFailure(); ++i) {
      Play(script);
      least.Sample();
    }
    return least;
  }
};

// This is 262144 bytes, room for small changes in the heap that aren't steady growth.
constexpr std::size_t kSpareBytes = 256 << 10;

TEST_F(LongEndurance, AZenTankLeftRunningForTwoHoursDoesNotGrow) {
  Play(R"(start zen
          spawn pet.DropMoney -3 0
          spawn pet.Feeder 0 0
          spawn pet.CollectMoneyAround 3 0
          spawn pet.CollectMoneyBottom 3 -3)");
  // Pools keep as many objects as were ever needed at once.
  constexpr std::size_t kSpareObjects = 60;
  // The four calls wait 20, 10, 80 and 10 minutes, which makes the two hours. The warm-up's result
  // is dropped.
  Repeat(20, "wait 60");
  const Footprint early = Repeat(10, "wait 60");
  Repeat(80, "wait 60");
  const Footprint late = Repeat(10, "wait 60");
  // A tank whose fish had all died would hold its size without proving anything.
  EXPECT_FALSE(GB.fishCurrent_All.empty());
  EXPECT_LE(late.bytes, early.bytes + kSpareBytes);
  EXPECT_LE(late.objects, early.objects + kSpareObjects);
}

TEST_F(LongEndurance, TwoHundredSceneChangesLeaveNothingBehind) {
  constexpr int kChangesPerRound = 10;
  // The round ends where it began, in the main menu, and waits there, so the samples compare the
  // same scene.
  constexpr std::string_view kRound = R"(
    wait-press ButtonZen1
    wait-press Slot7
    wait-press ButtonMatch3
    wait-press LevelsMap/ButtonBack
    wait-press ButtonAdventure
    until LevelSelector
    wait-press ButtonBack
    wait-press ButtonArena
    until CS_StartMenu__Tollwick
    wait-press ButtonBack
    wait-press ButtonPairs
    until Main__Brellow
    wait 1
    key Escape
    until MainMenu
    wait 2)";
  Play("start zen\nstart menu 45\nads none");
  Repeat(5, kRound);
  const Footprint early = Repeat(3, kRound);
  // At ten changes a round this makes 20 rounds between the two measurements.
  Repeat(200 / kChangesPerRound, kRound);
  const Footprint late = Repeat(3, kRound);
  EXPECT_LE(late.bytes, early.bytes + kSpareBytes);
  // No spare objects are allowed here, unlike in the tank, because the menu should hold the same
  // ones after each round.
  EXPECT_LE(late.objects, early.objects);
}

}  // namespace
}  // namespace mirt
