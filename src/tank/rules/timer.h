#pragma once

#include <algorithm>

#include "engine/time/clock.h"

namespace mirt {

// Counts a record's timer down by the frame's time; zero is not running. True in the frame in which
// it ends.
inline bool RunsOut(float& timer) {
  if (timer <= 0) return false;
  timer = std::max(timer - FrameSeconds(), 0.0f);
  return timer == 0;
}

// The same for a state that has a flag beside its timer, which it clears.
inline bool RunsOut(bool& isOn, float& timer) {
  if (!isOn) return false;
  timer -= FrameSeconds();
  isOn = timer >= 0;
  return !isOn;
}

}  // namespace mirt
