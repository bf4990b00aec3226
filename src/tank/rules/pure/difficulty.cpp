#include "tank/rules/pure/difficulty.h"

#include <algorithm>

#include "tank/rules/pure/stage.h"

namespace mirt::tank {
namespace {

// In the order of `kAllBosses`.
constexpr int kBaseHealth[] = {50, 70, 100, 80, 40, 60, 20, 120, 150};

// Boss Five is beaten with pellets, which do not grow stronger as the gun does.
constexpr E_LevelId kGluttonFirstLevel = E_LevelId::_3_1;
constexpr int kGluttonHealthPerLevel = 5;
constexpr int kGluttonHealthMax = 100;

constexpr float kGunScalesFromHealthFactor = 3;
constexpr float kGunStrengthPerHealthFactor = 0.32f;

// By the levels past the boss's first; the last holds from then on.
constexpr float kSpeedFactors[] = {0.8f, 0.9f, 1, 1.1f, 1.2f};
constexpr float kTimerFactors[] = {1.2f, 1.1f, 1, 0.9f, 0.8f};

constexpr int kKillsInFirstStage = 3;
constexpr int kKillsOutsideAdventure = 5;

}  // namespace

Difficulty DifficultyOfBoss(E_Mode mode, E_LevelId level, E_LevelId firstLevel) {
  if (mode != E_Mode::Adventure || level < firstLevel) return {};
  const int levelsPast = ToInt(level) - ToInt(firstLevel);
  const int step = std::min<int>(levelsPast, std::size(kSpeedFactors) - 1);
  return {levelsPast, kSpeedFactors[step], kTimerFactors[step]};
}

BossStrength StrengthOfBoss(E_BossId boss, E_Mode mode, E_LevelId level) {
  const int base = kAllBosses.Contains(boss) ? kBaseHealth[kAllBosses.IndexOf(boss)] : 0;
  if (mode != E_Mode::Adventure || level < E_LevelId::_1_4) return {base};
  if (boss == E_BossId::Five) {
    const int levelsPast = std::max(ToInt(level) - ToInt(kGluttonFirstLevel), 0);
    return {std::min(base + kGluttonHealthPerLevel * levelsPast, kGluttonHealthMax)};
  }
  const float factor = (ToInt(level) - 2) / 3.0f;
  const float gunRatio =
      factor >= kGunScalesFromHealthFactor ? kGunStrengthPerHealthFactor * factor : 1;
  return {static_cast<int>(factor * base), gunRatio};
}

int FishToKill(E_Mode mode, E_LevelId level) {
  return mode == E_Mode::Adventure ? kKillsInFirstStage + StageOf(level) : kKillsOutsideAdventure;
}

}  // namespace mirt::tank
