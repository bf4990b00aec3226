/*
 * Simulates a blob's outline as one distance and one speed for each of 16 fixed directions. `Jolt`
 * changes only the speeds, `Step` turns them into new distances within the given room, and `Reach`
 * blends between neighbouring points and between the last two steps for smooth drawing.
 */
#include "engine/physics/spring_ring.h"

#include <algorithm>

namespace mirt {
namespace {

constexpr float kSpokeStiffness = 110;
constexpr float kRimStiffness = 160;
constexpr float kPressure = 350;
constexpr float kDamping = 3.5f;
// Evens out neighbours' speeds, so that ripples die sooner than the sway of the whole.
constexpr float kRimDamping = 5;
constexpr float kInertia = 1.2f;
constexpr float kHardestJolt = 6;

// How far the two neighbours together lie above the point.
float Bend(const SpringRing::PerPoint& values, int point) {
  constexpr int kCount = SpringRing::kPoints;
  return values[(point + 1) % kCount] + values[(point + kCount - 1) % kCount] - 2 * values[point];
}

}  // namespace

Vec2 SpringRing::Spoke(int point) { return Direction(360.0f * point / kPoints); }

SpringRing::PerPoint SpringRing::Filled(float value) {
  PerPoint values;
  values.fill(value);
  return values;
}

void SpringRing::Jolt(Vec2 change) {
  const Vec2 lag = ClampLength(change, kHardestJolt) * kInertia;
  const Vec2 axis = Normalized(change);
  for (int i = 0; i < kPoints; ++i) {
    const Vec2 spoke = Spoke(i);
    // Points ahead are pushed in and those behind are thrown out. The second factor narrows the
    // effect: 60 degrees off the axis a quarter of it is left.
    speed_[i] -= Dot(spoke, lag) * std::abs(Dot(spoke, axis));
  }
}

void SpringRing::Step(float seconds, const PerPoint& room) {
  previousReach_ = reach_;
  // Neighbours are read from these copies, so the result does not depend on the order in which the
  // points are visited.
  const PerPoint previousSpeed = speed_;
  float area = 0;
  // The mean of the squares, 1 at rest: with every point at 0.9 it is 0.81, and the pressure
  // pushes each outwards with 350 * 0.19 = 66.5.
  for (const float reach : reach_) area += reach * reach / kPoints;

  for (int i = 0; i < kPoints; ++i) {
    const float pull = kSpokeStiffness * (1 - reach_[i]) + kRimStiffness * Bend(previousReach_, i) +
                       kPressure * (1 - area) - kDamping * speed_[i] +
                       kRimDamping * Bend(previousSpeed, i);
    speed_[i] += pull * seconds;
    const float wanted = reach_[i] + speed_[i] * seconds;
    // The least reach wins over the room, so a solid closer than 0.55 does not press the point
    // further in.
    reach_[i] = Clamp(std::min(wanted, room[i]), kLeastReach, kMostReach);
    // A point that was stopped loses its speed, which would otherwise build up against the
    // obstacle.
    if (reach_[i] != wanted) speed_[i] = 0;
  }
}

float SpringRing::Reach(Vec2 direction, float fraction) const {
  // The added turn keeps negative angles above 0: -11.25 degrees gives 15.5, halfway between point
  // 15 and, after wrapping, point 0.
  const float place = (AngleOf(direction) / 360 + 1) * kPoints;
  const int before = FloorToInt(place);
  const auto at = [&](int point) {
    return Lerp(previousReach_[point % kPoints], reach_[point % kPoints], fraction);
  };
  return Lerp(at(before), at(before + 1), place - before);
}

}  // namespace mirt
