#pragma once

#include <functional>
#include <optional>
#include <span>

#include "core/state/progress_records.h"

namespace mirt {
class Random;
}

namespace mirt::tank {

// The diamonds that a mini-game's result is worth.
int CalculateGemsRewarded_Pelltoss(int score);
int CalculateGemsRewarded_Tollwick(int score);
int CalculateGemsRewarded_Onet(int level, int stars, int score);
int CalculateGemsRewarded_Match3(int level, int stars, int score);

// What claiming the mission pays.
M_RewardMoney MissionReward(E_MissionId mission);

// The diamonds of a won adventure level, by the level that the win moved on to.
M_RewardMoney LevelDiamonds(E_LevelId level, int stars);

// The DNA of a won adventure level, if it pays any: for one of the `unlocked` pets, drawn from
// `random`, or for any pet while none is. A pet that the profile has no record of (`isKnown`) is
// replaced.
std::optional<M_RewardDna> LevelDna(E_LevelId level, int stars, std::span<const E_PetId> unlocked,
                                    const std::function<bool(E_PetId)>& isKnown, Random& random);

}  // namespace mirt::tank
