#pragma once

#include <array>

#include "engine/base/math.h"

namespace mirt {

// The outline of a soft body: points on spokes around a centre, each sprung to its place of rest
// and to its neighbours, around a filling that keeps its area. A point never leaves its spoke, so
// no blow can turn the ring inside out. Lengths are in radii.
class SpringRing {
 public:
  static constexpr int kPoints = 16;
  static constexpr float kLeastReach = 0.55f;
  static constexpr float kMostReach = 1.35f;
  using PerPoint = std::array<float, kPoints>;

  static Vec2 Spoke(int point);
  static PerPoint Filled(float value);

  // The centre's velocity has changed by this much, and the points lag behind.
  void Jolt(Vec2 change);
  // `room` is how far each point may reach before it meets a solid.
  void Step(float seconds, const PerPoint& room);

  // How far out the outline is in that direction, at a fraction of the way through the last step.
  float Reach(Vec2 direction, float fraction = 1) const;

 private:
  PerPoint reach_ = Filled(1);
  PerPoint previousReach_ = Filled(1);
  PerPoint speed_{};
};

}  // namespace mirt
