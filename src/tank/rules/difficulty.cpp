/*
 * Hands the mode and level in `GB` to the pure difficulty rules; CalculateHealthBoss takes both
 * from its caller.
 */
#include "tank/rules/difficulty.h"

#include "core/state/gb.h"

namespace mirt::UtilsMirt {

Difficulty DifficultyOfBoss(E_LevelId firstLevel) {
  return tank::DifficultyOfBoss(GB.modeGame, GB.levelId, firstLevel);
}

int CalculateHealthBoss(E_BossId boss, E_Mode mode, E_LevelId levelId) {
  const tank::BossStrength strength = tank::StrengthOfBoss(boss, mode, levelId);
  // Each call overwrites the ratio, so the boss calculated last decides it.
  GB.ratioGunStrength = strength.gunRatio;
  return strength.health;
}

int NumberOfFishToKill() { return tank::FishToKill(GB.modeGame, GB.levelId); }

}  // namespace mirt::UtilsMirt
