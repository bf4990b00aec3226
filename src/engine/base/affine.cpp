/*
 * Builds, bounds and inverts maps of the plane held as two axes and an origin.
 */
#include "engine/base/affine.h"

namespace mirt {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
  return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
}

// A 4 by 2 box whose axes become {0, 1} and {-1, 0} has sides {0, 4} and {-2, 0}, so its bounds
// measure 2 by 4.
Box Affine::Bounds(const Box& box) const {
  const Vec2 size = box.Size();
  const Vec2 across = xAxis * size.x;
  const Vec2 up = yAxis * size.y;
  return Box::Around(Point(box.Centre()),
                     {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

std::optional<Affine> Affine::Inverse() const {
  const float area = Cross(xAxis, yAxis);
  // Also rejects an area that is subnormal, infinite or NaN.
  if (!std::isnormal(area)) return std::nullopt;
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

}  // namespace mirt
