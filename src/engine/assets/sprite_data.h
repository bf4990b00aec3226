#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_name.h"
#include "engine/assets/bitmap.h"
#include "engine/base/math.h"

namespace mirt {

// One texture of an atlas. Its sprites are padded and aligned for two mip levels below the first.
struct AtlasPage {
  static constexpr int kMipLevels = 2;

  int index = 0;  // Counts the pages met so far from 0, for a table of textures.
  std::string file;
  int width = 0;
  int height = 0;
};

struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Borders&) const = default;
};

// Where a picture is in its atlas. Boxes are canvas pixels around the pivot, with y up.
struct SpriteData {
  const AtlasPage* page = nullptr;
  // The texture coordinates of `box.min` and `box.max`. The page's top row has v = 0, so
  // `uv.min.y` is the greater.
  Box uv;
  Box box;      // What is left after trimming. A picture with slice borders is not trimmed.
  Box fullBox;  // The picture as it was drawn.
  Borders slice;
  bool isOpaque = false;  // All of `box` is, so it needs no blending.
  // For a large picture with much empty space, disjoint pieces of `box` that hold all that shows
  // and are cheaper to fill. Otherwise empty.
  std::vector<Box> cover;

  bool IsSliced() const { return slice != Borders{}; }
  Vec2 UvAt(Vec2 point) const { return uv.At((point - box.min) / box.Size()); }
};

// Reads the atlas's index at the first call and keeps it. Null for the empty name and, with one
// logged error, for an unknown one.
const SpriteData* FindSprite(Sprite sprite);
// The untrimmed size in canvas pixels, or zero.
Vec2 SpriteSize(Sprite sprite);

}  // namespace mirt
