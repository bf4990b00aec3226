#pragma once

#include <span>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace mirt {

class Painter;
struct SpriteData;

struct RibbonPoint {
  Vec2 position;
  float width = 0;
  Color color;
};

struct RibbonStyle {
  // Runs along the ribbon from left to right. Without one the ribbon is plain, with round ends.
  const SpriteData* sprite = nullptr;
  float repeatLength = 0;  // Of one copy of the sprite; 0 stretches one over the whole.
  float scroll = 0;        // Copies by which the sprite has moved towards the end.
  float softness = 0;      // The share of a plain ribbon's width that fades out, as a glow does.
};

// A band with round joins through the points, all in the drawable's pixels.
void DrawRibbon(Painter& painter, std::span<const RibbonPoint> points,
                const RibbonStyle& style = {});
Box RibbonBounds(std::span<const RibbonPoint> points);

}  // namespace mirt
