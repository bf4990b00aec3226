/*
 * Registers the mode that opens the main menu with the adventure progress of the chosen level.
 */
#include "core/state/cs_scenes.h"
#include "core/state/gb.h"
#include "playtest/start.h"

namespace mirt::playtest {
namespace {

std::string_view Prepare(int level) {
  ReachAdventureLevel(level);
  GB.SCENE_ID = CS::SCENE_ID__MAIN_MENU;
  return CS::SCENE_NAME__MAIN_MENU;
}

const Registered<Mode> kMode("menu", {.levels = kAllLevels.size(), .prepare = Prepare});

}  // namespace
}  // namespace mirt::playtest
