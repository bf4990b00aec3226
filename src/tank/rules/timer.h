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

}  // namespace mirt
