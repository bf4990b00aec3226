#pragma once

#include "engine/assets/asset_name.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace mirt::match3 {

// Flies a copy of something collected to its goal.
void AnimateItem(Sprite picture, Vec2 from, Vec2 to, Action onArrival);
// A comet that flies to a piece in the finale, and goes on sparkling there.
void ShowWinTrail(Vec2 from, Vec2 to);

inline constexpr float kTrailSeconds = 0.5f;
inline constexpr float kTrailLingerSeconds = 5;

}  // namespace mirt::match3
