/*
 * Runs delayed actions as routines of their owner, adding up play time frame by frame.
 */
#include "core/utils/delay.h"

#include "engine/animation/tween.h"

namespace mirt::UtilsMirt {
namespace {

Routine Delayed(float seconds, std::function<void()> action) {
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += PlayFrameSeconds();
    co_await NextFrame();
  }
  action();
}

}  // namespace

RoutineHandle DoDelay(Component& owner, float seconds, std::function<void()> action) {
  return owner.StartRoutine(Delayed(seconds, std::move(action)));
}

// Without a host only the tweens are cancelled.
void ClearAllDelayCalls(Component* host) {
  if (host) host->StopRoutines();
  tween::CancelAll();
}

}  // namespace mirt::UtilsMirt
