#pragma once

#include "core/state/object_ids.h"
#include "engine/assets/asset_name.h"
#include "engine/base/math.h"

namespace mirt {

class SceneObject;

inline constexpr float kVfxSeconds = 3;

// An effect in the tank, over the creatures. It removes itself after `seconds` of game time.
SceneObject& ShowVfx(EffectName effect, Vec2 position, Vec2 scale = {1, 1},
                     float seconds = kVfxSeconds);

// An effect that follows `parent` and goes with it.
SceneObject& AttachVfx(EffectName effect, SceneObject& parent, Vec2 offset = {}, float scale = 1);

namespace UtilsMirt {

// The frequent ones, from pools.
void ShowVfxBubbleBlastTouch(Vec2 position, float scale, bool isFlash = false);
void ShowVfxExplosionBlood(Vec2 position, float scale);
void ShowVfxGrowUpOnObject(SceneObject& parent, float scale);

}  // namespace UtilsMirt
}  // namespace mirt
