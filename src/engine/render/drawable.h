#pragma once

#include <compare>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/look.h"
#include "engine/scene/component.h"

namespace mirt {

class Painter;

// Draw order in the world: by layer, then order, then the object's depth.
struct Sorting {
  int layer = 0;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

enum class Blend { Normal, Add };

// Which side of the `SpriteMask`s shows a drawable.
enum class Masking { None, Inside, Outside };

// A component with a picture. The same drawable serves in the world and under a canvas, where the
// order of the tree takes the place of `sorting`.
class Drawable : public Component {
 public:
  // Draws in canvas pixels around the object's origin, y up. The painter already applies the
  // object's place and the fields below. Changes nothing that the game can see.
  virtual void Draw(Painter& painter) const = 0;
  // What `Draw` covers, in the same pixels.
  virtual Box Bounds() const = 0;
  // Whether it draws the objects below its own, which are then not drawn again.
  virtual bool StandsForChildren() const { return false; }
  // Whether it shows only for a while, such as a burst of particles that ends by itself.
  virtual bool IsPassing() const { return false; }

  Color color;
  Look look;
  Sorting sorting;
  Blend blend = Blend::Normal;
  Masking masking = Masking::None;
};

}  // namespace mirt
