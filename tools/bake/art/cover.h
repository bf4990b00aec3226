#pragma once

#include <vector>

#include "bake/art/pixel_rect.h"

namespace mirt::bake {

// Disjoint rectangles that hold all of the bitmap that shows, or none when drawing it whole costs
// about the same.
std::vector<PixelRect> FindCover(const Bitmap& bitmap);

}  // namespace mirt::bake
