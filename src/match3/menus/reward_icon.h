#pragma once

// The popup "Reward", which shows what the player has just been given.

#include "engine/assets/asset_name.h"

namespace mirt::match3 {

struct RewardWheel;

inline constexpr Sprite kGemSprite = "match3ui/Pearl"_sprite;

Sprite IconOf(const RewardWheel& prize);
void ShowWheelReward(const RewardWheel& prize);
void ShowLifesReward();

}  // namespace mirt::match3
