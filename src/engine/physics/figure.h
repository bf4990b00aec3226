#pragma once

#include <array>
#include <optional>

#include "engine/base/math.h"

namespace mirt {

// A circle or a parallelogram in the world: what a collider's shape has become under its object's
// place, rotation and scale.
struct Figure {
  Vec2 centre;
  float radius = 0;  // Above 0 for a circle.
  Vec2 halfX;        // From the centre to the middles of two neighbouring sides.
  Vec2 halfY;

  bool IsCircle() const { return radius > 0; }
  // Scaled down to nothing. Such a figure touches nothing.
  bool IsEmpty() const;
  // Counter-clockwise, also when mirrored.
  std::array<Vec2, 4> Corners() const;
  Box Bounds() const;

  bool Contains(Vec2 point) const;
  // A gap of up to `margin` counts too.
  bool Overlaps(const Figure& other, float margin = 0) const;
  // How far a ray along the unit vector `direction` goes before it hits; 0 from inside.
  std::optional<float> RayDistance(Vec2 from, Vec2 direction) const;
};

}  // namespace mirt
