/*
 * Vector, angle and box helpers, several of them built on Normalized and Direction.
 */
#include "engine/base/math.h"

#include <glm/common.hpp>

namespace mirt {

Vec2 Normalized(Vec2 v) {
  constexpr float kShortest = 1e-5f;
  const float length = Length(v);
  return length > kShortest ? v / length : Vec2{};
}

Vec2 ClampLength(Vec2 v, float maxLength) {
  return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  // Within reach it gives `to` itself, so repeated steps land exactly and never overshoot.
  return Distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }

Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 turn = Direction(degrees);
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

// Takes off the nearest whole number of turns: from 350 to 10 is -340, which becomes 20.
float AngleBetween(float from, float to) { return std::remainder(to - from, 360.0f); }

Box Union(const Box& a, const Box& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// Boxes that lie apart give a min above the max, which IsEmpty reports.
Box Intersection(const Box& a, const Box& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

}  // namespace mirt
