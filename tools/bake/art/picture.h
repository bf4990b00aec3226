#pragma once

#include <string>
#include <vector>

#include "bake/art/pixel_rect.h"
#include "bake/art/svg_header.h"

namespace mirt::bake {

// A picture or a part of a rig in pixels. The boxes are those of `SpriteData`.
struct Picture {
  std::string name;
  Bitmap bitmap;  // Premultiplied and trimmed, of at least one pixel.
  Box box;
  Box fullBox;
  Borders slice;
  // Baked at less than the usual scale, or sliced to be stretched: so drawn about as large as its
  // pixels or larger, from the base level of its page, which pictures drawn smaller do without.
  bool isDrawnLarge = false;

  // Where some of the pixels lie in `box`.
  Box BoxOf(const PixelRect& rect) const;
};

// `scale` is pixels for each canvas pixel. Both throw `DataError`.
Picture DrawPicture(const Path& file, const SvgHeader& header, float scale);
// One picture for each outermost group, named "File.group", with its pivot at (0, 0).
std::vector<Picture> DrawParts(const Path& file, const SvgHeader& header, float scale);

}  // namespace mirt::bake
