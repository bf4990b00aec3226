#include "tank/rules/progress.h"

#include <algorithm>

#include "core/daily/missions.h"
#include "core/persistence/stored_keys.h"
#include "core/state/gb.h"

namespace mirt::UtilsMirt {
namespace {

using enum E_LevelId;
using enum E_PetId;

constexpr E_LevelId kRewardLevels[] = {_1_6, _1_9, _2_9, _3_9, _4_9, _5_9};

struct PetUnlock {
  E_PetId pet;
  std::optional<E_LevelId> levelReached;  // none for the pet that sharing earns
};

constexpr PetUnlock kPetUnlocks[] = {
    {CollectMoneyBottom, _1_2},
    {DropMoney, _1_4},
    {AttackSword, _1_6},
    {Mom, _1_8},
    {Feeder, _2_1},
    {AttackGhost, _2_2},
    {AttackLamp, _2_4},
    {AttackBiteBottom, _2_6},
    {Sing, _2_8},
    {Swallow, _3_1},
    {SlowDownMoney, _3_2},
    {AttackPopOut, _3_4},
    {AttackPopOutXtra, std::nullopt},
    {Director, _3_6},
    {AttackBiteBottomHigh, _3_8},
    {KeepFishUp, _4_1},
    {CollectMoneyAround, _4_2},
    {Lightning, _4_4},
    {AttackThunder, _4_6},
    {SaveLife, _4_8},
    {AttackFire, _5_1},
    {KeepFood, _5_2},
    {Shield, _5_4},
    {AttackFrozen, _5_6},
    {AttackPoison, _5_8},
};

void AdvanceLevel() {
  GB.levelId = Offset(GB.levelId, 1);
  SaveField(GB.levelId);
  if (GB.levelMax >= GB.levelId) return;
  GB.levelMax = GB.levelId;
  SaveField(GB.levelMax);
  CreateListPetsUnlocked();
}

}  // namespace

void ProcessWin() {
  M_LevelSaved& best = GB.SAVED_LEVELS.At(KeyOf(GB.levelId));
  const bool isFirstWin = best.stars == 0;
  GB.levelId_ForReward = isFirstWin && IsLevelForRewardUnlock(GB.levelId) ? ToInt(GB.levelId) : 0;
  if (isFirstWin && GB.levelMax >= _1_5) {
    SetStatusMission(E_MissionId::WinAGameInAdventureMode, CS::MISSION_STATUS_CLAIM);
  }
  SaveField(GB.levelId_ForReward);

  const bool isLastLevel = GB.levelId >= GB.LEVEL_LAST;
  GB.willShowCupInMainMenu = isLastLevel && isFirstWin;
  if (!isLastLevel) AdvanceLevel();

  if (best.stars < GB.starsStage) {
    best.stars = GB.starsStage;
    SaveField(GB.SAVED_LEVELS);
  }
}

bool IsLevelForRewardUnlock(E_LevelId level) {
  return std::ranges::count(kRewardLevels, level) > 0;
}

void CreateListPetsUnlocked() {
  GB.petsUnlocked.clear();
  for (const auto& [pet, levelReached] : kPetUnlocks) {
    const bool isUnlocked = levelReached ? GB.levelMax >= *levelReached : GB.didShareRewardRarePet;
    if (isUnlocked) GB.petsUnlocked.push_back(pet);
  }
}

}  // namespace mirt::UtilsMirt
