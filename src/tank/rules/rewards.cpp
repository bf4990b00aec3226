/*
 * Applies the pure reward rules to the global state: mission rewards go into the mission table,
 * and a level's rewards into GB.
 */
#include "tank/rules/rewards.h"

#include "core/state/cs_language.h"
#include "core/state/gb.h"
#include "engine/base/random.h"

namespace mirt::UtilsMirt {

void CalculateRewardsForMissions() {
  for (auto& [id, mission] : CS::MISSIONS) mission.rewardMoney = tank::MissionReward(id);
}

void CalculateRewardsForLevelComplete() {
  GB.rewardMoney = tank::LevelDiamonds(GB.levelId, GB.starsStage);
  // The profile's pet records decide which drawn pets count as known.
  const auto isKnown = [](E_PetId pet) { return GB.PETS_INFO.Contains(KeyOf(pet)); };
  GB.rewardDna = tank::LevelDna(GB.levelId, GB.starsStage, GB.petsUnlocked, isKnown, RulesRandom());
}

}  // namespace mirt::UtilsMirt
