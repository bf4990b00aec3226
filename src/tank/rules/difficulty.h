#pragma once

#include "tank/rules/pure/difficulty.h"

// The rules of `tank/rules/pure/difficulty.h`, for the profile in `GB`.

namespace mirt::UtilsMirt {

using tank::Difficulty;

// In the current mode and level, for a boss that is first met in `firstLevel`.
Difficulty DifficultyOfBoss(E_LevelId firstLevel);

// A boss's starting health. Also sets `GB.ratioGunStrength`, so that the gun keeps up with it.
int CalculateHealthBoss(E_BossId boss, E_Mode mode, E_LevelId levelId);

// The most fish that one attack of a boss may kill in the current mode and level.
int NumberOfFishToKill();

}  // namespace mirt::UtilsMirt
