/*
 * Builds attention motions in two ways: tweens that ease to and fro between two ends, and a
 * routine that grows an object and shrinks it back. The shifting and turning helpers first move
 * the object back a little, so that the motion passes through its starting place.
 */
#include "core/fx/attention.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scene_object.h"

namespace mirt::UtilsMirt {
namespace {

constexpr float kSlowerReturn = 1.5f;

Tween ToAndFro(Tween tween, int times = Tween::kEndless) {
  return tween.Curve(Ease::InOutSine).PingPong(times);
}

Routine ScaleEvenly(Handle<SceneObject> target, Vec2 from, Vec2 to, float duration) {
  // The target is tested again after each wait, since it may be destroyed in between.
  for (float elapsed = 0; target && elapsed < duration; elapsed += FrameSeconds()) {
    target->SetScale(Lerp(from, to, elapsed / duration));
    co_await NextFrame();
  }
  // The loop stops short of the end value, so it is set exactly here; this also covers a duration
  // of 0.
  if (target) target->SetScale(to);
}

}  // namespace

Tween AnimateUI_NotifyScale(SceneObject& object, int loopTimes, float ratio, float timer,
                            bool willBringToFront) {
  // A running clip could set the scale as well and work against the tween. It is not switched on
  // again here.
  if (auto* clips = object.Get<ClipPlayer>()) clips->SetEnabled(false);
  if (willBringToFront) object.MoveToFront();
  return ToAndFro(tween::Scale(object, ratio, timer), loopTimes);
}

Tween AnimateUI_NotifyTransformY(SceneObject& object, float ratio, float timer) {
  const Vec2 home = object.Position();
  // With y at 100 and a ratio of 1.1, the object starts at 95 and travels to 110.
  object.SetPosition({home.x, home.y - home.y * (ratio - 1) / 2});
  return ToAndFro(tween::MoveY(object, home.y * ratio, timer));
}

Tween AnimateUI_NotifyTransformX(SceneObject& object, float ratio, float timer) {
  const Vec2 home = object.Position();
  const float start = home.x - home.x * (ratio - 1) / 2;
  object.SetPosition({start, home.y});
  // The far end is measured from the shifted start: x at 100 and a ratio of 1.1 give 95 to 104.5.
  return ToAndFro(tween::MoveX(object, start * ratio, timer));
}

Tween AnimateUI_NotifyRotateZ(SceneObject& object, float amount, float timer) {
  const float home = object.Rotation();
  object.SetRotation(home - amount / 2);
  return ToAndFro(tween::Rotate(object, home + amount, timer));
}

Routine ZoomInOut(Handle<SceneObject> target, float strength, float duration) {
  // The target must exist at the call, as its scale is read before any check.
  const Vec2 home = target->Scale();
  co_await ScaleEvenly(target, home, home * strength, duration);
  co_await ScaleEvenly(target, home * strength, home, duration * kSlowerReturn);
}

}  // namespace mirt::UtilsMirt
