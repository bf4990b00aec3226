/*
 * Sets up running tweens and starts those for common properties. The methods of `Tween` write to
 * the tween behind the handle and do nothing when the handle is empty. Most functions in `tween`
 * end up in `Property`, which joins a getter, a setter and an end value into the one callable that
 * `RunningTween` calls with the eased progress. `After` needs no value, so it starts its tween
 * directly.
 */
#include "engine/animation/tween.h"

#include <optional>

#include "engine/animation/running_tween.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"

namespace mirt {

Tween Tween::Curve(Ease ease) const {
  if (running_) running_->ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (running_) running_->delay = seconds;
  return *this;
}

Tween Tween::Loop(int times) const {
  if (running_) running_->legs = times;
  return *this;
}

Tween Tween::PingPong(int times) const {
  if (running_) running_->isPingPong = true;
  // A leg is one way, so three times make six legs. `kEndless` becomes -2, which is still negative
  // and so still endless.
  return Loop(2 * times);
}

Tween Tween::InRealTime() const {
  if (running_) running_->clock = Clock::Real;
  return *this;
}

Tween Tween::Reusable() const {
  if (running_) running_->isReusable = true;
  return *this;
}

Tween Tween::EachStep(Action action) const {
  if (running_) running_->onStep = std::move(action);
  return *this;
}

Tween Tween::Then(Action action) const {
  if (running_) running_->onComplete = std::move(action);
  return *this;
}

Tween Tween::Pause() const {
  if (running_) running_->isPaused = true;
  return *this;
}

void Tween::Resume() const {
  if (running_) running_->isPaused = false;
}

void Tween::Restart() const {
  // The delay is counted within `elapsed`, so it is waited for again as well.
  if (running_) running_->elapsed = 0;
  Resume();
}

void Tween::Cancel() const {
  if (running_) running_->Cancel();
}

// A tween that waits for its delay counts as playing. One whose target has gone does not, even
// before it is erased.
bool Tween::IsPlaying() const { return running_ && !running_->IsOver() && !running_->isPaused; }

namespace tween {
namespace {

// Lands exactly on `to`, which rules compare against.
template <class T>
T Between(T from, T to, float progress) {
  // A curve such as `OutBack` goes past 1 on its way, so only exactly 1 may give `to`.
  return progress == 1 ? to : Lerp(from, to, progress);
}

template <class T, class Get, class Set>
Tween Property(const Tracked& target, const SceneObject& object, T to, float seconds, Get get,
               Set set) {
  // The callable holds copies of `get`, `set` and `to`, but whatever the two functions refer to
  // must live as long as `target`.
  return RunningTween::Start(target, object, seconds,
                             [=, from = std::optional<T>()](float progress) mutable {
                               // Read at the first step after the delay, then kept in the
                               // callable, so that later rounds and a restart use the same start
                               // value.
                               if (!from) from = get();
                               set(Between(*from, to, progress));
                             });
}

template <class T>
Tween OfObject(SceneObject& object, T (SceneObject::*get)() const, void (SceneObject::*set)(T),
               T to, float seconds) {
  // Capturing the object by reference works because it is also the target: no step is applied once
  // its life has ended.
  return Property(
      object, object, to, seconds, [&object, get] { return (object.*get)(); },
      [&object, set](T value) { (object.*set)(value); });
}

Tween OfAxis(SceneObject& object, Vec2 (SceneObject::*get)() const, void (SceneObject::*set)(Vec2),
             int axis, float to, float seconds) {
  return Property(
      object, object, to, seconds, [&object, get, axis] { return (object.*get)()[axis]; },
      [&object, get, set, axis](float value) {
        // The whole vector is read again at each step, so that the other axis keeps what something
        // else gave it. `MoveX` and `MoveY` can therefore run together on one object.
        Vec2 position = (object.*get)();
        position[axis] = value;
        (object.*set)(position);
      });
}

template <class T>
Tween OfField(Component& owner, T& field, T to, float seconds) {
  // The tween ends with the component, but it is filed under the object, which is how `Cancel`
  // finds the tweens of components too.
  return Property(
      owner, owner.Object(), to, seconds, [&field] { return field; },
      [&field](T value) { field = value; });
}

}  // namespace

Tween Move(SceneObject& object, Vec2 to, float seconds) {
  return OfObject(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween MoveX(SceneObject& object, float to, float seconds) {
  return OfAxis(object, &SceneObject::Position, &SceneObject::SetPosition, 0, to, seconds);
}

Tween MoveY(SceneObject& object, float to, float seconds) {
  return OfAxis(object, &SceneObject::Position, &SceneObject::SetPosition, 1, to, seconds);
}

Tween MoveLocal(SceneObject& object, Vec2 to, float seconds) {
  return OfObject(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween MoveLocalX(SceneObject& object, float to, float seconds) {
  return OfAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0, to,
                seconds);
}

Tween MoveLocalY(SceneObject& object, float to, float seconds) {
  return OfAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1, to,
                seconds);
}

Tween MoveAnchored(SceneObject& object, Vec2 to, float seconds) {
  // The same `Rect` is used for the whole tween, so the object must keep it for as long.
  Rect& rect = object.GetRect();
  return Property(
      object, object, to, seconds, [&rect] { return rect.AnchoredPosition(); },
      [&rect](Vec2 value) { rect.SetAnchoredPosition(value); });
}

Tween Scale(SceneObject& object, Vec2 to, float seconds) {
  return OfObject<Vec2>(object, &SceneObject::Scale, &SceneObject::SetScale, to, seconds);
}

Tween Scale(SceneObject& object, float to, float seconds) {
  // Both axes go to the same value, sign included: an object mirrored with an x scale of -1 passes
  // through 0 and ends unmirrored when `to` is 1.
  return Scale(object, {to, to}, seconds);
}

Tween Rotate(SceneObject& object, float toDegrees, float seconds) {
  return OfObject(object, &SceneObject::Rotation, &SceneObject::SetRotation, toDegrees, seconds);
}

Tween Tint(Drawable& drawable, Color to, float seconds) {
  return OfField(drawable, drawable.color, to, seconds);
}

Tween Fade(Drawable& drawable, float toAlpha, float seconds) {
  // Writes the alpha alone, so other code may change the remaining channels meanwhile. `Tint`
  // writes the alpha too, so the two compete when they overlap.
  return OfField(drawable, drawable.color.a, toAlpha, seconds);
}

Tween Fade(ui::Group& group, float toAlpha, float seconds) {
  return OfField(group, group.alpha, toAlpha, seconds);
}

Tween Field(Component& owner, float& field, float to, float seconds) {
  return OfField(owner, field, to, seconds);
}

Tween Value(Component& owner, float from, float to, float seconds,
            std::function<void(float)> apply) {
  // The getter only hands back `from`, so nothing is read from `owner`, which just limits the
  // tween's life.
  return Property(owner, owner.Object(), to, seconds, [from] { return from; }, std::move(apply));
}

Tween After(Component& owner, float seconds, std::function<void()> action) {
  // The steps do nothing and the completion does the work. Even with 0 seconds the action does not
  // run within this call, but in a later `Advance` whose time step is not zero.
  return RunningTween::Start(owner, owner.Object(), seconds, [](float) {})
      .Then(owner, std::move(action));
}

}  // namespace tween
}  // namespace mirt
