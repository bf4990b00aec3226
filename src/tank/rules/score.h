#pragma once

#include "core/startup/startup_rules.h"
#include "tank/rules/pure/score.h"

// The rules of `tank/rules/pure/score.h`, for the profile in `GB`.

namespace mirt::UtilsMirt {

inline constexpr int kScoreGuppyLifeExchange = 100;

// Sets and stores the player's level, with no score towards the next. Past the top it does nothing.
void SetLevel(int level);

// In the current mode and level.
int ScoreForBoss(E_BossId boss);
using tank::ScoreForMeal;

}  // namespace mirt::UtilsMirt
