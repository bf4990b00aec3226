#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "engine/time/clock.h"

namespace mirt {

// The state behind a `Tween`.
class RunningTween : public Tracked {
 public:
  // Sets the property for an eased progress from 0 to 1.
  using Apply = std::function<void(float progress)>;

  // `target` is what `apply` writes to; `object` is what the tween can be cancelled by.
  static Tween Start(const Tracked& target, const SceneObject& object, float seconds, Apply apply);

  bool IsOver() const { return !GetLife().IsAlive() || !target.IsAlive(); }
  // It is only freed after the frame's tweens, so its own callbacks may cancel it.
  void Cancel() { EndLife(); }
  void Advance();
  // Where in its course it stands, from 0 to 1 before easing. At the end, also while it waits.
  float Progress() const;
  // Neither paused nor waiting for a first frame or its delay, so that its start value is read.
  bool HasBegun() const;

  Life target;
  Life object;
  Apply apply;
  Action onStep;
  Action onComplete;
  float seconds = 0;
  float delay = 0;
  double elapsed = 0;
  int legs = 1;
  Ease ease = Ease::Linear;
  Clock clock = Clock::Game;
  bool isPingPong = false;
  bool isReusable = false;
  bool isPaused = false;

 private:
  // Since the delay ended.
  double Time() const;
  bool IsDone() const;
};

namespace tween {

// For tools that look at where tweens take things: each one that has not ended.
void ForEachRunning(const std::function<void(RunningTween&)>& visit);

}  // namespace tween

}  // namespace mirt
