#pragma once

#include "core/state/object_ids.h"
#include "core/state/progress_ids.h"

namespace mirt::UtilsMirt {

// How much harder than its set-up values a boss is.
struct Difficulty {
  int levelsPastFirst = 0;  // from 1 on, the boss has more kinds of attack
  float speedFactor = 1;
  float timerFactor = 1;  // of its short rest and its wait before an attack
};

// In the current mode and level, for a boss that is first met in `firstLevel`.
Difficulty DifficultyOfBoss(E_LevelId firstLevel);

// A boss's starting health. Also sets `GB.ratioGunStrength`, so that the gun keeps up with it.
int CalculateHealthBoss(E_BossId boss, E_Mode mode, E_LevelId levelId);

// The most fish that one attack of a boss may kill in the current mode and level.
int NumberOfFishToKill();

}  // namespace mirt::UtilsMirt
