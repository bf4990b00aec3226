#pragma once

#include <vector>

#include "engine/assets/asset_name.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace mirt {

class Painter;

// An unseen shape. All active masks together make one region, and a drawable's `masking` says
// whether it shows inside that region or outside it.
class SpriteMask : public Component {
 public:
  explicit SpriteMask(Sprite shape = {}) : sprite(shape) {}

  void Draw(Painter& painter) const;

  // Masks where it is at least half opaque, with its pivot on the object.
  Sprite sprite;
  // Mask too. They are in the object's own space: units in the world, pixels under a canvas.
  std::vector<Box> boxes;
};

}  // namespace mirt
