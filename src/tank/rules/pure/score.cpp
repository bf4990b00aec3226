/*
 * Holds the score rules: the thresholds between player levels, and what bosses and meals are
 * worth. The two score tables are read by position in the lists of bosses and base fish, so they
 * must keep the same order and length.
 */
#include "tank/rules/pure/score.h"

#include <algorithm>

#include "core/state/cs_progress.h"

namespace mirt::tank {
namespace {

constexpr int kScoreStep = 25;

// In the order of `kAllBosses` and of `kBaseFish`.
constexpr int kBossScores[] = {100, 150, 200, 150, 200, 150, 250, 300, 350};
constexpr int kMealScores[] = {5, 15, 10, 10, 15, 30, 20, 25, 5, 50};

}  // namespace

// Level 1 needs 0, level 2 needs 50 and level 3 needs 150.
int ScoreToReach(int level) { return kScoreStep * level * (level - 1); }

int ScoreLevelUp(int level) { return ScoreToReach(std::min(level + 1, CS::LEVEL_MAX)); }

bool LevelsUpInTank(E_Mode mode, int score, int scoreLevelUp) {
  return mode != E_Mode::Adventure && score >= scoreLevelUp;
}

int ScoreForBoss(E_BossId boss, E_Mode mode, E_LevelId level) {
  if (!kAllBosses.Contains(boss)) return 0;
  const int score = kBossScores[kAllBosses.IndexOf(boss)];
  if (mode != E_Mode::Adventure || level < E_LevelId::_1_4) return score;
  // A level whose number is 12 doubles the score: (12 - 2) / 10 + 1 = 2. The fraction of the
  // result is cut off.
  return static_cast<int>(((ToInt(level) - 2) / 10.0f + 1) * score);
}

int ScoreForMeal(E_FishId fishType) {
  return kBaseFish.Contains(fishType) ? kMealScores[kBaseFish.IndexOf(fishType)] : 0;
}

}  // namespace mirt::tank
