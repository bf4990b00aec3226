/*
 * Finds the bounds of the pixels with any alpha in part of a bitmap. VisibleIn also searches a
 * margin around the area, since a pixel just outside can still reach into it.
 */
#include "bake/art/pixel_rect.h"

#include <algorithm>

namespace mirt::bake {
namespace {

PixelRect Grow(const PixelRect& rect, int margin, const PixelRect& limit) {
  return {std::max(rect.left - margin, limit.left), std::max(rect.top - margin, limit.top),
          std::min(rect.right + margin, limit.right), std::min(rect.bottom + margin, limit.bottom)};
}

}  // namespace

PixelRect VisibleIn(const Bitmap& bitmap, const PixelRect& area, int margin) {
  const PixelRect searched = Grow(area, margin, PixelRect::Of(bitmap));
  // Starts inside out, so the first hit sets every edge. A hit makes `right` at least 1, and 0
  // therefore means none.
  PixelRect found{bitmap.width, bitmap.height, 0, 0};
  for (int y = searched.top; y < searched.bottom; ++y) {
    for (int x = searched.left; x < searched.right; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x + 1),
               y + 1};
    }
  }
  return found.right == 0 ? PixelRect{} : Grow(found, margin, area);
}

}  // namespace mirt::bake
