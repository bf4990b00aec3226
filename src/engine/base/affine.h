#pragma once

#include <optional>

#include "engine/base/math.h"

namespace mirt {

// Maps one plane into another: where the two axes and the origin end up.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);
  static constexpr Affine Translation(Vec2 offset) { return {.origin = offset}; }
  static constexpr Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {}}; }

  constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  // The smallest box around the image of `box`.
  Box Bounds(const Box& box) const;

  constexpr bool IsMirrored() const { return Cross(xAxis, yAxis) < 0; }
  // None when a scale of zero has flattened the plane.
  std::optional<Affine> Inverse() const;

  // Applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
  bool operator==(const Affine&) const = default;
};

}  // namespace mirt
