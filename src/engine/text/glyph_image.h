#pragma once

#include <compare>
#include <cstdint>

#include "engine/assets/bitmap.h"
#include "engine/base/math.h"

namespace mirt {

struct Face;

// One glyph as it is to be rasterised.
struct GlyphKey {
  static constexpr float kGrowthStepsPerEm = 256;

  const Face* face;
  std::uint32_t index;
  int pixelsPerEm;
  int growth;  // How far the shape is grown all round, for an outline or for bold.
  bool isPicture;

  auto operator<=>(const GlyphKey&) const = default;
};

// Premultiplied, with a clear border; white unless it is a picture, and empty for a blank.
struct GlyphImage {
  Bitmap bitmap;
  Box box;  // In ems from the pen, y up.
};

GlyphImage Rasterise(const GlyphKey& key);

}  // namespace mirt
