/*
 * Provides the record that a run writes to and decides whether an old one is resumed.
 * BindRunRecord keeps a started adventure or Zen record when GB says that one is available, and
 * otherwise puts a fresh one in its place; then it clears what belongs to a single visit. A rush
 * gets a record that is not stored in GB.
 */
#include "tank/level/run_record.h"

#include "core/persistence/save.h"
#include "core/state/cs_keys.h"
#include "core/state/cs_tank.h"
#include "core/state/run_records.h"
#include "tank/level/slot_rules.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

using UtilsMirt::IsAdventure;
using UtilsMirt::isVirtualTank;

std::shared_ptr<M_GameSaved> MakeFreshRun() {
  auto run = std::make_shared<M_GameSaved>();
  run->isLevelStarted = true;
  run->foodQuantity = 1;
  run->foodQuality = isVirtualTank() ? E_FoodQuality::Two : E_FoodQuality::One;
  // The very first level hands its coins over in a popup.
  run->moneyGreen = IsAdventure() && GB.levelId == E_LevelId::_1_1 ? 0 : CS::MONEY_FOR_START_GAME;
  if (!isVirtualTank()) {
    run->gunId = E_GunId::Gun1;
    run->isUnlockToolbarSlot.assign(kAllSlots.size(), false);
  }
  if (IsAdventure()) run->levelIdSaved = GB.levelId;
  return run;
}

// A record can exist without a started run in it; a food quality outside kAllFood gives that away.
bool WasStarted(const M_GameSaved* run) { return run && kAllFood.Contains(run->foodQuality); }

// Clears what the last visit left in the record. Restored pellets and feeder fish count themselves.
void BeginVisit(M_GameSaved& run) {
  run.isWin = false;
  run.isFinished = false;
  run.quantityFoodByUser = 0;
  run.quantityFoodByUserVTTank = 0;
  run.quantityFoodFishByUserVTTank = 0;
  if (!IsAdventure()) run.scoreStage = 0;
}

}  // namespace

std::shared_ptr<M_GameSaved> BindRunRecord() {
  if (!IsAdventure() && !isVirtualTank()) {
    GB.isAvailableGameSaved = false;
    return MakeFreshRun();
  }
  // A reference, so that a fresh run assigned below replaces the record in GB and is shared with
  // the level.
  auto& run = IsAdventure() ? GB.mGameSavedAdventure : GB.mGameSavedVTTank[GB.idVTTankCurrent];
  if (!WasStarted(run.get())) GB.isAvailableGameSaved = false;
  if (!GB.isAvailableGameSaved) run = MakeFreshRun();
  // For a fresh run this changes nothing, since MakeFreshRun copied GB.levelId into the record.
  if (IsAdventure()) GB.levelId = run->levelIdSaved;
  BeginVisit(*run);
  return run;
}

void SetAdventureResumable(bool isResumable) {
  GB.isAvailableGameSaved = isResumable;
  UtilsMirt::SaveBool(CS::KEYSAVED_IS_AVAILABLE_GAME_SAVED_ADVENTURE, isResumable);
}

}  // namespace mirt
