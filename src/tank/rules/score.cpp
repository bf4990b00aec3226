/*
 * Connects the pure score rules to the profile in GB, and keeps the level, the score and the next
 * threshold in step.
 */
#include "tank/rules/score.h"

#include "core/persistence/stored_keys.h"
#include "core/state/cs_progress.h"
#include "core/state/gb.h"

namespace mirt::UtilsMirt {

void CalculateArrayScoreLevelUp() {
  GB.ARRAY_SCORE_LEVEL_UP.clear();
  // Starting at 0 makes the index equal to the level.
  for (int level = 0; level <= CS::LEVEL_MAX; ++level) {
    GB.ARRAY_SCORE_LEVEL_UP.push_back(tank::ScoreToReach(level));
  }
}

void SetScoreLevelUp() { GB.scoreLevelUp = tank::ScoreLevelUp(GB.level); }

void SetLevel(int level) {
  if (level > CS::LEVEL_MAX) return;
  GB.level = level;
  GB.score = 0;
  SaveField(GB.level);
  SaveField(GB.score);
  // The threshold is derived from GB.level, so it must follow the new level.
  SetScoreLevelUp();
}

int ScoreForBoss(E_BossId boss) { return tank::ScoreForBoss(boss, GB.modeGame, GB.levelId); }

}  // namespace mirt::UtilsMirt
