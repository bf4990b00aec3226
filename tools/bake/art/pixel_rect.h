#pragma once

#include "engine/assets/bitmap.h"

namespace mirt::bake {

// Whole pixels from the top left; `right` and `bottom` are just outside.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static PixelRect Of(const Bitmap& bitmap) { return {0, 0, bitmap.width, bitmap.height}; }

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  int Area() const { return Width() * Height(); }
  bool operator==(const PixelRect&) const = default;
};

// The least of `area` that holds all its pixels within `margin` of one that shows. It has no area
// when there are none.
PixelRect VisibleIn(const Bitmap& bitmap, const PixelRect& area, int margin);

}  // namespace mirt::bake
