/*
 * Rewrites the saved progress to that of a player who has just reached a given adventure level:
 * levels won, modes unlocked, guides seen and pets chosen. Most values are set in GB and saved in
 * the same step through Store. The order in ReachAdventureLevel matters, since later steps read
 * what earlier ones stored.
 */
#include <algorithm>

#include "core/persistence/save.h"
#include "core/persistence/stored_keys.h"
#include "core/startup/startup_rules.h"
#include "core/state/creature_records.h"
#include "core/state/cs_keys.h"
#include "core/state/gb.h"
#include "playtest/start.h"
#include "screens/menu/adventure_pets.h"

namespace mirt::playtest {
namespace {

// The value's type is not deduced, so the field alone decides T and a plain 0 converts to the
// field's type.
template <class T>
void Store(T& field, std::type_identity_t<T> value) {
  field = std::move(value);
  SaveField(field);
}

void WinLevelsBefore(E_LevelId reached) {
  // Later levels are set back to 0 stars, so a script can also move to a lower level.
  for (const E_LevelId level : kAllLevels) {
    GB.SAVED_LEVELS.At(KeyOf(level)).stars = level < reached ? 1 : 0;
  }
  SaveField(GB.SAVED_LEVELS);
  Store(GB.levelId, reached);
  Store(GB.levelMax, reached);
  Store(GB.levelId_ForReward, 0);
  // Progress has changed, so an adventure game saved under the old one is no longer offered.
  UtilsMirt::SaveBool(CS::KEYSAVED_IS_AVAILABLE_GAME_SAVED_ADVENTURE, false);
}

void UnlockModes(int level) {
  Store(GB.mode_Match3_IsUnlocked, level >= kLevelForMatch3);
  Store(GB.mode_VTTank_IsUnlocked, level >= kLevelForZen);
  Store(GB.mode_Rush_IsUnlocked, level >= kLevelForRush);
  Store(GB.mode_Onet_IsUnlocked, level >= kLevelForPairs);
  Store(GB.mode_MatchRush_IsUnlocked, level >= kLevelForMatch3Rush);
}

void SeeGuides() {
  for (bool* seen : {&GB.didGuide1, &GB.didGuide2, &GB.didGuide3}) Store(*seen, true);
  // Takes the flags that UnlockModes has just set: a mode counts as played exactly when it is
  // unlocked.
  Store(GB.didPlayModeMatch3, GB.mode_Match3_IsUnlocked);
  Store(GB.didPlayModeRush, GB.mode_Rush_IsUnlocked);
  Store(GB.didPlayModeOnet, GB.mode_Onet_IsUnlocked);
  Store(GB.didPlayModeMatchRush, GB.mode_MatchRush_IsUnlocked);
}

void ChoosePets() {
  // NewestPets picks from the list of unlocked pets, so that list is brought up to date first.
  UtilsMirt::CreateListPetsUnlocked();
  for (const E_PetId pet : kAllPets) GB.PETS_INFO.At(KeyOf(pet)).stars = 0;
  SaveField(GB.PETS_INFO);
  // As the level selector does when there is no choice to make.
  if (HasChoiceOfPets()) {
    GB.petAdventure = NewestPetRecords();
  } else {
    TakeAllPets();
  }
  SaveField(GB.petAdventure);
  Store(GB.ARRAY_SELECTED_PETS_RUSH, NewestPets());
}

}  // namespace

void ReachAdventureLevel(int level) {
  // Levels count from 1, so the number must lie between 1 and the size of kAllLevels. Level 1
  // leaves nothing won.
  WinLevelsBefore(kAllLevels[level - 1]);
  UnlockModes(level);
  SeeGuides();
  ChoosePets();
}

std::vector<E_PetId> NewestPets() {
  // With 3 slots and 7 unlocked pets these are the last 3; with fewer pets than slots, all of
  // them.
  const int count = std::min(GB.QUANTITY_SLOT_PET, static_cast<int>(GB.petsUnlocked.size()));
  return {GB.petsUnlocked.end() - count, GB.petsUnlocked.end()};
}

SharedList<M_PetSaved> NewestPetRecords() {
  SharedList<M_PetSaved> records;
  for (const E_PetId pet : NewestPets()) {
    // Each record takes the next number of the shared counter, so no two get the same uuid.
    const M_PetSaved record{.mEntitySaved = {.uuid = GB.uidFishVTTank++}, .petId = pet};
    records.push_back(std::make_shared<M_PetSaved>(record));
  }
  return records;
}

}  // namespace mirt::playtest
