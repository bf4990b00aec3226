#pragma once

#include "engine/animation/tween.h"
#include "engine/time/routine.h"

// Small motions that draw the eye, all on game time.
namespace mirt::UtilsMirt {

// To that scale and back, `loopTimes` times or `Tween::kEndless`. `timer` is the time one way.
Tween AnimateUI_NotifyScale(SceneObject& object, int loopTimes, float ratio, float timer,
                            bool willBringToFront = false);
// Endless. The travel is in proportion to the object's distance from the world's origin.
Tween AnimateUI_NotifyTransformY(SceneObject& object, float ratio, float timer);
Tween AnimateUI_NotifyTransformX(SceneObject& object, float ratio, float timer);
Tween AnimateUI_NotifyRotateZ(SceneObject& object, float amount, float timer);

// Grows to `strength` times its scale, and shrinks back more slowly.
Routine ZoomInOut(Handle<SceneObject> target, float strength, float duration);

}  // namespace mirt::UtilsMirt
