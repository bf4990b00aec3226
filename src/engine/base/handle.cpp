/*
 * Keeps a generation number for each slot. A Tracked takes a slot when built and raises its number
 * when it ends, which empties its handles without visiting them.
 */
#include "engine/base/handle.h"

#include <vector>

#include "engine/base/log.h"

namespace mirt {
namespace {

constexpr std::uint32_t kFirstGeneration = 1;

struct Slots {
  std::vector<std::uint32_t> generations{kFirstGeneration};
  std::vector<std::uint32_t> unused;
};

// Never destroyed, so that static objects can be tracked too.
Slots& TheSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

constinit const std::uint32_t* Life::generations_ = &kFirstGeneration;

Tracked::Tracked() {
  Slots& slots = TheSlots();
  if (slots.unused.empty()) {
    life_.slot_ = static_cast<std::uint32_t>(slots.generations.size());
    slots.generations.push_back(kFirstGeneration);
    // The push may have moved the array that IsAlive reads through this pointer.
    Life::generations_ = slots.generations.data();
  } else {
    life_.slot_ = slots.unused.back();
    slots.unused.pop_back();
  }
  life_.generation_ = slots.generations[life_.slot_];
}

void Tracked::EndLife() {
  // The destructor calls this again after an early end, and the slot must not be listed as unused
  // twice.
  if (!life_.IsAlive()) return;
  Slots& slots = TheSlots();
  ++slots.generations[life_.slot_];
  slots.unused.push_back(life_.slot_);
}

void PanicOnEmptyHandle() { Panic("A handle was followed although its target is gone"); }

}  // namespace mirt
