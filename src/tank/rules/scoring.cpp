/*
 * Adds earned score to the profile and the run, and raises the player's level when a threshold is
 * reached. Events in the tank go through Award, which adds the score and shows it as a floating
 * number. AddScoreWithLevelUps instead takes a sum that may span several levels.
 */
#include "tank/rules/scoring.h"

#include "core/audio/sound.h"
#include "core/persistence/repairer.h"
#include "core/persistence/stored_keys.h"
#include "core/startup/startup_rules.h"
#include "core/state/cs_progress.h"
#include "core/state/gb.h"
#include "core/state/run_records.h"
#include "tank/effects/floating_number.h"
#include "tank/rules/displays.h"
#include "tank/rules/run.h"
#include "tank/rules/score.h"

namespace mirt::UtilsMirt {
namespace {

void Award(int score, Vec2 position) {
  AddScore(score);
  ShowFloatingNumber(NumberStyle::Score, score, position);
}

}  // namespace

void IncreaseLevel() {
  if (GB.level >= CS::LEVEL_MAX) return;
  SetLevel(GB.level + 1);
  ShowVfxLevelUp();
  PlaySound(acSound_Reward);
}

void AddScoreWithLevelUps(int score, bool isShown) {
  GB.score = Repairer::Sum(GB.score, score);
  while (GB.level < CS::LEVEL_MAX && GB.score >= tank::ScoreLevelUp(GB.level)) {
    // The surplus is taken before the level changes, since SetLevel zeroes the score. From level 1
    // with a total of 230, 50 leads to level 2 and 150 to level 3, which leaves 30 if the top
    // isn't reached earlier.
    const int over = GB.score - tank::ScoreLevelUp(GB.level);
    isShown ? IncreaseLevel() : SetLevel(GB.level + 1);
    GB.score = over;
  }
  // SetLevel has stored a score of 0, so the remainder must be saved after the loop.
  SaveField(GB.score);
}

void AddScore(int score) {
  M_GameSaved& run = CurrentRun();
  // Once the run is finished neither score changes, though Award still shows the number.
  if (run.isFinished) return;
  GB.score += score;
  run.scoreStage += score;
  // A level-up here restarts GB.score at 0 and carries no surplus over, while scoreStage keeps the
  // full amount.
  if (tank::LevelsUpInTank(GB.modeGame, GB.score, GB.scoreLevelUp)) IncreaseLevel();
}

void AddPlayerScore_BossDead(E_BossId bossId, Vec2 position) {
  Award(ScoreForBoss(bossId), position);
}

void AddPlayerScore_FishEat(E_FishId fishType, Vec2 position) {
  Award(ScoreForMeal(fishType), position);
}

void AddPlayerScore_FishGuppyLifeExchange(Vec2 position) {
  Award(kScoreGuppyLifeExchange, position);
}

}  // namespace mirt::UtilsMirt
