#pragma once

#include "core/state/object_ids.h"
#include "engine/base/math.h"

// Earning score in the tank.

namespace mirt::UtilsMirt {

// One level up, with its popup and its sound.
void IncreaseLevel();

// Outside the adventure this may also raise the player's level.
void AddScore(int score);

// Each adds its score and shows it at the position.
void AddPlayerScore_BossDead(E_BossId bossId, Vec2 position);
void AddPlayerScore_FishEat(E_FishId fishType, Vec2 position);
void AddPlayerScore_FishGuppyLifeExchange(Vec2 position);

}  // namespace mirt::UtilsMirt
