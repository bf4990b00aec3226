#pragma once

#include "core/state/cs_effects.h"
#include "tank/effects/vfx.h"

// What makes the blows of a fight felt.

namespace mirt {

enum class Blow {
  Small = CS::CAMERA_SHAKE_TYPE__EXPLOSION_SMALL,
  Medium = CS::CAMERA_SHAKE_TYPE__EXPLOSION_MEDIUM,
  Big = CS::CAMERA_SHAKE_TYPE__EXPLOSION_BIG,
};

// The camera shakes a little.
void Rattle();
// The camera dips towards the tank and comes back.
void Lurch();
// The same with a shake.
void Jolt(Blow blow);
// A rattle with a slight dip, for a shot that hits.
void Tremble();

// As `ShowVfx`, but behind the creatures.
SceneObject& ShowVfxBehind(EffectName effect, Vec2 position, float scale = 1,
                           float seconds = kVfxSeconds);

// Lets a looping effect die down after `seconds`, whatever has become of whoever made it.
void StopVfxAfter(SceneObject& effect, float seconds);

// One of the two comic-book blasts, in turn.
void ShowVfxExplosionTextBig(Vec2 position, bool isBig);

}  // namespace mirt
