#pragma once

#include <functional>
#include <utility>

#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/base/ease.h"
#include "engine/base/math.h"

namespace mirt {

class Component;
class Drawable;
class RunningTween;
class SceneObject;

namespace ui {
class Group;
}

// Names a running tween and sets it up. It is safe to use after the tween has ended.
//
//   tween::Scale(panel, 1, 0.5f).Curve(Ease::OutBack).Then(*this, &Popup::Opened);
class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;
  explicit Tween(Handle<RunningTween> running) : running_(running) {}

  // The default is linear.
  Tween Curve(Ease ease) const;
  // The start value is read when the delay ends.
  Tween Delay(float seconds) const;
  Tween Loop(int times = kEndless) const;
  // There and back counts as one time.
  Tween PingPong(int times = kEndless) const;
  // Goes on in a pause, and `tween::CancelAll` spares it.
  Tween InRealTime() const;
  // Pauses at its end instead of going away, so that `Restart` can play it again.
  Tween Reusable() const;

  // After every change of the value.
  template <class Owner, class Function>
  Tween EachStep(Owner& owner, Function function) const {
    return EachStep(Action(owner, std::move(function)));
  }
  Tween EachStep(Action action) const;
  // When it ends by itself. A cancelled tween does not complete.
  template <class Owner, class Function>
  Tween Then(Owner& owner, Function function) const {
    return Then(Action(owner, std::move(function)));
  }
  Tween Then(Action action) const;

  Tween Pause() const;
  void Resume() const;
  // Plays from the first start value again.
  void Restart() const;
  void Cancel() const;

  // Neither ended nor cancelled.
  bool Exists() const { return running_; }
  bool IsPlaying() const;

 private:
  Handle<RunningTween> running_;
};

// Each of these starts a tween from the present value, in game time. It ends with its target and
// goes on while the target is inactive. Of two tweens on one property the later wins.
namespace tween {

Tween Move(SceneObject& object, Vec2 to, float seconds);
Tween MoveX(SceneObject& object, float to, float seconds);
Tween MoveY(SceneObject& object, float to, float seconds);
Tween MoveLocal(SceneObject& object, Vec2 to, float seconds);
Tween MoveLocalX(SceneObject& object, float to, float seconds);
Tween MoveLocalY(SceneObject& object, float to, float seconds);
Tween MoveAnchored(SceneObject& object, Vec2 to, float seconds);
Tween Scale(SceneObject& object, Vec2 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
// By the numbers, not the shorter way: 0 to 720 is two turns.
Tween Rotate(SceneObject& object, float toDegrees, float seconds);
Tween Tint(Drawable& drawable, Color to, float seconds);
Tween Fade(Drawable& drawable, float toAlpha, float seconds);
Tween Fade(ui::Group& group, float toAlpha, float seconds);

// `field` and whatever `apply` captures must live as long as `owner`.
Tween Field(Component& owner, float& field, float to, float seconds);
Tween Value(Component& owner, float from, float to, float seconds,
            std::function<void(float)> apply);
// A delayed call, which is cancelled like any other tween.
Tween After(Component& owner, float seconds, std::function<void()> action);

// The tweens of the object and of its components.
void Cancel(const SceneObject& object);
// All tweens in game time.
void CancelAll();

// Driven by the frame loop.
void Advance();
void Reset();

}  // namespace tween
}  // namespace mirt
