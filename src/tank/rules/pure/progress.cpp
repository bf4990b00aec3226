/*
 * Turns a won level into the changes it makes to the adventure, and lists the pets that are open
 * at a given progress. The caller passes in the progress from before the win, and gets back new
 * values without anything being stored. A first win is told by the old best stars alone, and
 * decides the announcement, the mission and the cup.
 */
#include "tank/rules/pure/progress.h"

#include <algorithm>
#include <optional>

namespace mirt::tank {
namespace {

using enum E_LevelId;
using enum E_PetId;

// The modes that open after 1-6, 1-9, 2-9 and 3-9, and the end of the adventure. Match-three rush,
// which opens after 4-9, waits for the end to be announced.
constexpr E_LevelId kRewardLevels[] = {_1_6, _1_9, _2_9, _3_9, _5_9};
constexpr E_LevelId kMissionFromLevel = _1_5;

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

}  // namespace

Win WinOf(const WonLevel& won, E_LevelId lastLevel) {
  const bool isFirstWin = won.bestStars == 0;
  // From the last level on there is no step forward, so Offset isn't asked for a level past the
  // end.
  const bool isLastLevel = won.level >= lastLevel;
  const E_LevelId next = isLastLevel ? won.level : Offset(won.level, 1);
  // Winning an old level again leads to the level after it, yet the maxima keep levelMax and
  // bestStars from falling. The mission looks at the progress before the win, not at the level
  // won.
  return {
      .nextLevel = next,
      .levelMax = isLastLevel ? won.levelMax : std::max(won.levelMax, next),
      .bestStars = std::max(won.bestStars, won.stars),
      .levelForReward = isFirstWin && IsLevelForRewardUnlock(won.level) ? ToInt(won.level) : 0,
      .completesMission = isFirstWin && won.levelMax >= kMissionFromLevel,
      .willShowCup = isLastLevel && isFirstWin,
  };
}

bool IsLevelForRewardUnlock(E_LevelId level) {
  return std::ranges::count(kRewardLevels, level) > 0;
}

std::vector<E_PetId> PetsUnlocked(E_LevelId levelMax, bool didShareRewardRarePet) {
  std::vector<E_PetId> pets;
  for (const auto& [pet, levelReached] : kPetUnlocks) {
    // A pet without a level depends on the shared reward alone. At levelMax 1-6 the list is
    // CollectMoneyBottom, DropMoney and AttackSword, with AttackPopOutXtra after them if the
    // reward was shared.
    if (levelReached ? levelMax >= *levelReached : didShareRewardRarePet) pets.push_back(pet);
  }
  return pets;
}

}  // namespace mirt::tank
