#pragma once

#include "core/startup/startup_rules.h"
#include "core/state/object_ids.h"

namespace mirt::UtilsMirt {

inline constexpr int kScoreGuppyLifeExchange = 100;

// Sets and stores the player's level, with no score towards the next. Past the top it does nothing.
void SetLevel(int level);

// In the current mode and level.
int ScoreForBoss(E_BossId boss);
// By the base kind of the fish that ate.
int ScoreForMeal(E_FishId fishType);

}  // namespace mirt::UtilsMirt
