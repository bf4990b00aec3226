#include "tank/rules/score.h"

#include <algorithm>

#include "core/persistence/stored_keys.h"
#include "core/state/cs_progress.h"
#include "core/state/gb.h"
#include "tank/rules/mode.h"

namespace mirt::UtilsMirt {
namespace {

constexpr int kScoreStep = 25;

// In the order of `kAllBosses` and of `kBaseFish`.
constexpr int kBossScores[] = {100, 150, 200, 150, 200, 150, 250, 300, 350};
constexpr int kMealScores[] = {5, 15, 10, 10, 15, 30, 20, 25, 5, 50};

}  // namespace

void CalculateArrayScoreLevelUp() {
  GB.ARRAY_SCORE_LEVEL_UP.clear();
  for (int level = 0; level <= CS::LEVEL_MAX; ++level) {
    GB.ARRAY_SCORE_LEVEL_UP.push_back(kScoreStep * level * (level - 1));
  }
}

// The top level keeps the threshold that led to it.
void SetScoreLevelUp() {
  GB.scoreLevelUp = GB.ARRAY_SCORE_LEVEL_UP[std::min(GB.level + 1, CS::LEVEL_MAX)];
}

void SetLevel(int level) {
  if (level > CS::LEVEL_MAX) return;
  GB.level = level;
  GB.score = 0;
  SaveField(GB.level);
  SaveField(GB.score);
  SetScoreLevelUp();
}

int ScoreForBoss(E_BossId boss) {
  if (!kAllBosses.Contains(boss)) return 0;
  const int score = kBossScores[kAllBosses.IndexOf(boss)];
  if (!IsAdventure() || GB.levelId < E_LevelId::_1_4) return score;
  return static_cast<int>(((ToInt(GB.levelId) - 2) / 10.0f + 1) * score);
}

int ScoreForMeal(E_FishId fishType) {
  return kBaseFish.Contains(fishType) ? kMealScores[kBaseFish.IndexOf(fishType)] : 0;
}

}  // namespace mirt::UtilsMirt
