/*
 * Stores the running tank and asks for a sync. SaveGame picks by mode what to write, and both the
 * adventure and the Zen path go through SaveInhabitants for the creatures, pellets and coins. An
 * adventure that has finished is not stored, and a mode that is neither of the two stores nothing
 * here.
 */
#include "core/persistence/stored_keys.h"
#include "core/persistence/sync.h"
#include "core/scenes/navigation.h"
#include "creatures/bosses/boss.h"
#include "creatures/pets/pet.h"
#include "tank/entities/fish.h"
#include "tank/entities/roster.h"
#include "tank/items/food.h"
#include "tank/items/money.h"
#include "tank/level/leaving.h"
#include "tank/level/manager_game.h"
#include "tank/level/run_record.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

using UtilsMirt::IsAdventure;
using UtilsMirt::isVirtualTank;

// Has each live object bring its record up to date.
template <class Kind>
void WriteRecords(const EntityList& entities, Kind* Entity::* kind) {
  for (const Handle<Entity>& entity : entities) ((*entity).*kind)->SaveVTTank(true);
}

// The live objects update their records first and the lists are stored after that; the other way
// round, storage would get the state of the previous save.
void SaveInhabitants() {
  WriteRecords(GB.fishCurrent_All, &Entity::fishComp);
  WriteRecords(GB.bossCurrent, &Entity::bossComp);
  WriteRecords(GB.petCurrent, &Entity::petComp);
  for (const EntityList* pellets :
       {&GB.foodsCurrent, &GB.foodsCurrent_Food2, &GB.foodsCurrent_Food3, &GB.foodsCurrent_Food4}) {
    WriteRecords(*pellets, &Entity::foodComp);
  }
  WriteRecords(GB.moneyCurrent_All, &Entity::moneyComp);

  SaveField(*RunList(GB.bossAdventure, GB.bossVTTank));
  SaveField(*RunList(GB.petAdventure, GB.petVTTank));
  SaveField(*RunList(GB.fishAdventure, GB.fishVTTank));
  SaveField(*RunList(GB.foodAdventure, GB.foodVTTank));
  SaveField(*RunList(GB.moneyAdventure, GB.moneyVTTank));
}

void SaveAdventure() {
  SaveField(GB.mGameSavedAdventure);
  SaveField(GB.score);
  SaveInhabitants();
  // Raised last, once the run and its inhabitants have been handed over for storing.
  SetAdventureResumable(true);
}

void SaveVTTank() {
  SaveField(GB.mGameSavedVTTank);
  SaveField(GB.vtTanks);
  SaveField(GB.score);
  SaveInhabitants();
}

}  // namespace

void ManagerGame::OnBackground() {
  if (!isPopulated_ || mGameSaved->isFinished || UtilsMirt::IsLeavingScene()) return;
  SaveEverythingAndSync(false);
  PauseGame();
}

void ManagerGame::SaveEverythingAndSync(bool willReleaseData) {
  SaveGame();
  // Saving has to come before this, because it walks the live entity lists in `GB`.
  if (willReleaseData) ReleaseGlobalObjects();
  GB.triggerSync = true;
  UtilsMirt::SyncData(false);
}

void ManagerGame::SaveGame() {
  FinishTheRest();
  // Skipping a finished run also keeps it from being marked as resumable again.
  if (IsAdventure() && !mGameSaved->isFinished) SaveAdventure();
  if (isVirtualTank()) SaveVTTank();
}

void ManagerGame::FinishTheRest() {
  if (isVirtualTank()) SaveField(GB.uidFishVTTank);
}

}  // namespace mirt
