/*
 * Does the geometry of circles and of parallelograms given by a centre and two half axes. Points
 * and rays are tested against a parallelogram in the space where it is a square, overlaps in world
 * space. A parallelogram with next to no area contains and meets nothing, and checking this first
 * keeps InSquare from dividing by zero.
 */
#include "engine/physics/figure.h"

#include <algorithm>
#include <limits>

namespace mirt {
namespace {

// Compared with the cross product of the half axes, which is a quarter of the full area.
constexpr float kLeastArea = 1e-8f;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // The clamp keeps the nearest point on the segment. From (0, 0) to (4, 0), the point (6, 3)
  // gives 24 / 16 = 1.5, cut to 1, so the distance is taken to (4, 0). The two ends must differ.
  return Distance(point, from + along * Clamp01(Dot(point - from, along) / Dot(along, along)));
}

// In the space where the parallelogram is the square from -1 to 1.
Vec2 InSquare(const Figure& box, Vec2 vector) {
  // Solves vector = x * halfX + y * halfY. With half axes (2, 0) and (0, 1), the vector (1, 1)
  // becomes (1, 2) / 2 = (0.5, 1).
  return Vec2{Cross(vector, box.halfY), Cross(box.halfX, vector)} / Cross(box.halfX, box.halfY);
}

bool IsNearBox(const Figure& box, Vec2 point, float distance) {
  // A point deep inside may be further than `distance` from all four edges.
  if (box.Contains(point)) return true;
  const auto corners = box.Corners();
  for (int i = 0; i < 4; ++i) {
    if (DistanceToSegment(point, corners[i], corners[(i + 1) % 4]) <= distance) return true;
  }
  return false;
}

bool BoxesOverlap(const Figure& a, const Figure& b, float margin) {
  const std::array halves{a.halfX, a.halfY, b.halfX, b.halfY};
  // Looks for a side whose normal separates the two. The cross products are lengths along that
  // normal times the side's length, so the margin is multiplied by it too. Two squares with half
  // axes of 1, 2.01 apart along x, touch with a margin of 0.025, since 2.01 <= 2.025.
  return std::ranges::all_of(halves, [&](Vec2 side) {
    float reach = margin * Length(side);
    for (const Vec2& half : halves) reach += std::abs(Cross(side, half));
    return std::abs(Cross(side, b.centre - a.centre)) <= reach;
  });
}

// The direction must have length 1 and the start lie outside. With the centre at (5, 3), radius 5
// and direction (1, 0), the ray passes 3 aside and hits at 5 - 4 = 1.
std::optional<float> RayToCircle(Vec2 toCentre, float radius, Vec2 direction) {
  const float along = Dot(toCentre, direction);
  const float aside = Cross(toCentre, direction);
  if (along < 0 || std::abs(aside) > radius) return std::nullopt;
  return along - std::sqrt(radius * radius - aside * aside);
}

std::optional<float> RayToSquare(Vec2 from, Vec2 direction) {
  // Starting at 0 rules out a square behind the ray, where `leave` turns negative.
  float enter = 0;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 2; ++axis) {
    // Parallel to this pair of sides the ray never crosses them: it misses if it starts outside
    // them, otherwise they set no limit.
    if (direction[axis] == 0) {
      if (std::abs(from[axis]) > 1) return std::nullopt;
      continue;
    }
    const float low = (-1 - from[axis]) / direction[axis];
    const float high = (1 - from[axis]) / direction[axis];
    enter = std::max(enter, std::min(low, high));
    leave = std::min(leave, std::max(low, high));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

bool Figure::IsEmpty() const { return !IsCircle() && std::abs(Cross(halfX, halfY)) < kLeastArea; }

std::array<Vec2, 4> Figure::Corners() const {
  // Mirroring reverses the turn from halfX to halfY. Flipping one half axis keeps the corners
  // counter-clockwise.
  const Vec2 up = Cross(halfX, halfY) < 0 ? -halfY : halfY;
  return {centre - halfX - up, centre + halfX - up, centre + halfX + up, centre - halfX + up};
}

Box Figure::Bounds() const {
  const Vec2 reach{radius + std::abs(halfX.x) + std::abs(halfY.x),
                   radius + std::abs(halfX.y) + std::abs(halfY.y)};
  return {centre - reach, centre + reach};
}

bool Figure::Contains(Vec2 point) const {
  if (IsCircle()) return Distance(point, centre) <= radius;
  return !IsEmpty() && Box{{-1, -1}, {1, 1}}.Contains(InSquare(*this, point - centre));
}

bool Figure::Overlaps(const Figure& other, float margin) const {
  const float reach = radius + other.radius + margin;
  if (IsCircle() && other.IsCircle()) return Distance(centre, other.centre) <= reach;
  if (IsEmpty() || other.IsEmpty()) return false;
  if (IsCircle()) return IsNearBox(other, centre, reach);
  if (other.IsCircle()) return IsNearBox(*this, other.centre, reach);
  return BoxesOverlap(*this, other, margin);
}

std::optional<float> Figure::RayDistance(Vec2 from, Vec2 direction) const {
  if (IsEmpty()) return std::nullopt;
  if (Contains(from)) return 0;
  if (IsCircle()) return RayToCircle(centre - from, radius, direction);
  // The change of space is linear, so a distance along the ray in the square is the same number in
  // the world.
  return RayToSquare(InSquare(*this, from - centre), InSquare(*this, direction));
}

}  // namespace mirt
