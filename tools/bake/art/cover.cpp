/*
 * Finds the parts of a large bitmap that are worth drawing, so that transparent areas can be left
 * out. FindCover walks a grid of tiles row by row, joins neighbouring tiles into runs, stacks
 * equal runs of successive rows and at last shrinks each rectangle to what shows.
 */
#include "bake/art/cover.h"

#include <algorithm>

namespace mirt::bake {
namespace {

constexpr int kSmallestArea = 400 * 400;
constexpr float kLargestShare = 0.8f;
constexpr int kTilesAcross = 10;
// How far filtering smears a pixel at the last mip level.
constexpr int kMargin = 6;

// The stretches of neighbouring tiles that show something, in one row of tiles.
std::vector<PixelRect> RunsOf(const Bitmap& bitmap, int row) {
  std::vector<PixelRect> runs;
  for (int column = 0; column < kTilesAcross; ++column) {
    // Neighbours work out their shared edge by the same formula, so no gap opens when the size
    // does not divide by ten: a width of 405 has edges at 0, 40, 81 and 121.
    const PixelRect tile{bitmap.width * column / kTilesAcross, bitmap.height * row / kTilesAcross,
                         bitmap.width * (column + 1) / kTilesAcross,
                         bitmap.height * (row + 1) / kTilesAcross};
    if (VisibleIn(bitmap, tile, kMargin).Area() == 0) continue;
    if (!runs.empty() && runs.back().right == tile.left) {
      runs.back().right = tile.right;
    } else {
      runs.push_back(tile);
    }
  }
  return runs;
}

}  // namespace

std::vector<PixelRect> FindCover(const Bitmap& bitmap) {
  const int wholeArea = PixelRect::Of(bitmap).Area();
  if (wholeArea < kSmallestArea) return {};

  std::vector<PixelRect> cover;
  for (int row = 0; row < kTilesAcross; ++row) {
    for (const PixelRect& run : RunsOf(bitmap, row)) {
      // Only a run with the same left and right edges extends the rectangle above, which keeps the
      // shapes rectangular.
      const auto above = std::ranges::find_if(cover, [&](const PixelRect& rect) {
        return rect.bottom == run.top && rect.left == run.left && rect.right == run.right;
      });
      if (above == cover.end()) {
        cover.push_back(run);
      } else {
        above->bottom = run.bottom;
      }
    }
  }
  int area = 0;
  for (PixelRect& rect : cover) {
    // The result stays within the old rectangle, so the cover remains disjoint.
    rect = VisibleIn(bitmap, rect, kMargin);
    area += rect.Area();
  }
  if (area > wholeArea * kLargestShare) cover.clear();
  return cover;
}

}  // namespace mirt::bake
