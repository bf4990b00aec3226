#pragma once

#include <utility>

#include "engine/base/math.h"

namespace mirt::arcade {

struct Circle {
  Vec2 centre;
  float radius = 0;
};

// Watches one pair of circles from step to step.
class Trigger {
 public:
  // True in the step in which they come to overlap, and not again until they have parted.
  bool Enters(const Circle& a, const Circle& b) {
    const bool overlaps = Distance(a.centre, b.centre) < a.radius + b.radius;
    return !std::exchange(didOverlap_, overlaps) && overlaps;
  }

 private:
  bool didOverlap_ = false;
};

}  // namespace mirt::arcade
