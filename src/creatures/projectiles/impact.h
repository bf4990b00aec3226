#pragma once

#include "core/state/cs_effects.h"
#include "tank/effects/vfx.h"

// What makes the blows of a fight felt.

namespace mirt {

// The camera dips towards the tank and comes back.
void Lurch();
// The same with a shake, which is one of `CS::CAMERA_SHAKE_TYPE__...`.
void Jolt(int shake);
// A little of both, for a small hit.
void Tremble();

// As `ShowVfx`, but behind the creatures.
SceneObject& ShowVfxBehind(EffectName effect, Vec2 position, float scale = 1,
                           float seconds = kVfxSeconds);

// One of the two comic-book blasts, in turn.
void ShowVfxExplosionTextBig(Vec2 position, bool isBig);

}  // namespace mirt
