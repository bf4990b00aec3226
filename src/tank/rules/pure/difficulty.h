#pragma once

#include "core/state/ids.h"

namespace mirt::tank {

// How much harder than its set-up values a boss is.
struct Difficulty {
  int levelsPastFirst = 0;  // from 1 on, the boss has more kinds of attack
  float speedFactor = 1;
  float timerFactor = 1;  // of its short rest and its wait before an attack

  bool operator==(const Difficulty&) const = default;
};

// For a boss that is first met in `firstLevel`.
Difficulty DifficultyOfBoss(E_Mode mode, E_LevelId level, E_LevelId firstLevel);

// A boss's starting health, and the factor of the gun's shots against it, which keeps up with it.
struct BossStrength {
  int health = 0;
  float gunRatio = 1;
};

BossStrength StrengthOfBoss(E_BossId boss, E_Mode mode, E_LevelId level);

// The most fish that one attack of a boss may kill.
int FishToKill(E_Mode mode, E_LevelId level);

}  // namespace mirt::tank
