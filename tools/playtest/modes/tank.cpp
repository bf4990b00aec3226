/*
 * Prepares the three modes that play in a tank: adventure, rush and Zen. Each stores the progress
 * that unlocks it and picks its tank, then Enter sets the mode and the scene in GB and names the
 * one game scene that they share. Scenes and tanks count from 1 in a script but from 0 in GB.
 */
#include <algorithm>

#include "core/daily/dates.h"
#include "core/persistence/stored_keys.h"
#include "core/state/creature_records.h"
#include "core/state/cs_fish.h"
#include "core/state/cs_progress.h"
#include "core/state/cs_scenes.h"
#include "core/state/gb.h"
#include "core/state/run_records.h"
#include "playtest/start.h"
#include "tank/entities/spawning.h"

namespace mirt::playtest {
namespace {

std::string_view Enter(E_Mode mode, int sceneId, bool isResumed = false) {
  GB.modeGame = mode;
  GB.SCENE_ID = sceneId;
  GB.isAvailableGameSaved = isResumed;
  return CS::SCENE_NAME__GAME;
}

std::string_view PrepareAdventure(int level) {
  ReachAdventureLevel(level);
  return Enter(E_Mode::Adventure, CS::SCENE_ID__MIRT_ADVENTURE);
}

// A player buys a rush scene after the stage that it is modelled on.
std::string_view PrepareRush(int scene) {
  // Scene 2 asks for the first level after two whole stages. The clamp keeps early scenes at a
  // level where rush is unlocked and late ones within the last level.
  ReachAdventureLevel(
      std::clamp(scene * CS::NUMBER_LEVELS_IN_STAGE + 1, kLevelForRush, kAllLevels.size()));
  // Only ever raises the number owned, so choosing a low scene takes nothing away.
  GB.QUANTITY_RUSH_TANK = std::max(GB.QUANTITY_RUSH_TANK, scene);
  SaveField(GB.QUANTITY_RUSH_TANK);
  GB.idSceneRushCurrent = scene - 1;
  return Enter(E_Mode::Rush, CS::SCENE_ID__MIRT_RUSH);
}

// An empty Zen tank only sends the player to the shop.
void BuyGoldie(SharedList<M_FishSaved>& tank) {
  M_FishSaved& fish = *tank.emplace_back(UtilsMirt::CreateFishSaved());
  fish.fishId = E_FishId::Goldie;
  fish.nameCustom = CS::DATA_FISH.At(fish.fishId)->name;
  fish.dateBuyString = UtilsMirt::FormatDateTime(CalendarNow());
  fish.isBoughtForVTTank = true;
  SaveField(tank);
}

std::string_view PrepareZen(int tank) {
  ReachAdventureLevel(kLevelForZen);
  GB.QUANTITY_VT_TANK = std::max(GB.QUANTITY_VT_TANK, tank);
  SaveField(GB.QUANTITY_VT_TANK);
  GB.idVTTankCurrent = tank - 1;
  if (GB.fishVTTank[tank - 1].empty()) BuyGoldie(GB.fishVTTank[tank - 1]);
  // A tank whose level was started before is resumed from its saved game; a new one starts fresh.
  const bool wasVisited = GB.mGameSavedVTTank[tank - 1]->isLevelStarted;
  return Enter(E_Mode::VirtualTank, CS::SCENE_ID__MIRT_VTTANK, wasVisited);
}

const Registered<Mode> kModes[] = {
    {"adventure", {.levels = kAllLevels.size(), .prepare = PrepareAdventure}},
    {"rush", {.levels = CS::QUANTITY_RUSH_TANK_MAX, .prepare = PrepareRush}},
    {"zen", {.levels = CS::QUANTITY_VT_TANK_MAX, .prepare = PrepareZen}},
};

}  // namespace
}  // namespace mirt::playtest
