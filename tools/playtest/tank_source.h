#pragma once

#include "core/state/gb.h"
#include "playtest/command.h"

namespace mirt::playtest {

// One list of `get tank`, registered under its name there.
struct TankList {
  EntityList (*entities)();
  // Adds "id" and "record" to the position, which every entry has.
  void (*describe)(const Entity& entity, Answer& answer);
};

}  // namespace mirt::playtest
