#include <algorithm>

#include "core/persistence/stored_keys.h"
#include "core/state/cs_progress.h"
#include "core/state/cs_scenes.h"
#include "core/state/gb.h"
#include "playtest/start.h"

namespace mirt::playtest {
namespace {

std::string_view Enter(E_Mode mode, int sceneId) {
  GB.modeGame = mode;
  GB.SCENE_ID = sceneId;
  GB.isAvailableGameSaved = false;
  return CS::SCENE_NAME__GAME;
}

std::string_view PrepareAdventure(int level) {
  ReachAdventureLevel(level);
  return Enter(E_Mode::Adventure, CS::SCENE_ID__MIRT_ADVENTURE);
}

// A player buys a rush scene after the stage that it is modelled on.
std::string_view PrepareRush(int scene) {
  ReachAdventureLevel(
      std::clamp(scene * CS::NUMBER_LEVELS_IN_STAGE + 1, kLevelForRush, kAllLevels.size()));
  GB.QUANTITY_RUSH_TANK = std::max(GB.QUANTITY_RUSH_TANK, scene);
  SaveField(GB.QUANTITY_RUSH_TANK);
  GB.idSceneRushCurrent = scene - 1;
  return Enter(E_Mode::Rush, CS::SCENE_ID__MIRT_RUSH);
}

std::string_view PrepareZen(int tank) {
  ReachAdventureLevel(kLevelForZen);
  GB.QUANTITY_VT_TANK = std::max(GB.QUANTITY_VT_TANK, tank);
  SaveField(GB.QUANTITY_VT_TANK);
  GB.idVTTankCurrent = tank - 1;
  return Enter(E_Mode::VirtualTank, CS::SCENE_ID__MIRT_VTTANK);
}

const Registered<Mode> kModes[] = {
    {"adventure", {.levels = kAllLevels.size(), .prepare = PrepareAdventure}},
    {"rush", {.levels = CS::QUANTITY_RUSH_TANK_MAX, .prepare = PrepareRush}},
    {"zen", {.levels = CS::QUANTITY_VT_TANK_MAX, .prepare = PrepareZen}},
};

}  // namespace
}  // namespace mirt::playtest
