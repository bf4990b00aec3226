#pragma once

#include "core/state/ids.h"

namespace mirt::tank {

// The score that takes a player from the level below to `level`, from 0. Only up to `LEVEL_MAX`.
int ScoreToReach(int level);
// The score at which a player of that level goes up one. The top level keeps the threshold that led
// to it.
int ScoreLevelUp(int level);

// Whether the score gathered towards the next level raises the player's level in the tank. In the
// adventure it only gathers there, and the screen that follows a win counts it.
bool LevelsUpInTank(E_Mode mode, int score, int scoreLevelUp);

int ScoreForBoss(E_BossId boss, E_Mode mode, E_LevelId level);
// By the base kind of the fish that ate.
int ScoreForMeal(E_FishId fishType);

}  // namespace mirt::tank
