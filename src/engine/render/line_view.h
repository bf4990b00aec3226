#pragma once

#include <vector>

#include "engine/assets/asset_name.h"
#include "engine/base/affine.h"
#include "engine/render/drawable.h"
#include "engine/render/ribbon.h"

namespace mirt {

// How a line looks. Lengths are in the space of its points.
struct LineStyle {
  float width = 0.1f;
  // Each is spread evenly from the line's start to its end. Empty leaves the line as it is.
  std::vector<float> widthFactors;
  std::vector<Color> colors;

  // Runs along the line from left to right. Without one the line is plain, with round ends.
  Sprite sprite;
  float repeatLength = 0;  // Of one copy of the sprite; 0 stretches one over the whole line.
  float scroll = 0;        // Copies by which the sprite has moved towards the end.
  float softness = 0;      // The share of a plain line's width that fades out, as a glow does.
};

// A line through points, with round joins: a rope, a beam, a path.
class LineView : public Drawable {
 public:
  enum class Space {
    Local,  // The object's own: units in the world, pixels under a canvas.
    World,  // That of `SceneObject::Position`, wherever the line's object is.
  };

  explicit LineView(LineStyle lineStyle = {}, Space pointSpace = Space::Local)
      : style(std::move(lineStyle)), space(pointSpace) {}

  void Draw(Painter& painter) const override;
  Box Bounds() const override;

  std::vector<Vec2> points;
  LineStyle style;
  Space space;

 private:
  std::vector<RibbonPoint> Ribbon(const Affine& toPixels) const;
  Affine ToPixels() const;
};

// From world positions to the pixels that the object draws in.
Affine WorldToPixels(const SceneObject& object);

}  // namespace mirt
