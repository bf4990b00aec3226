#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/assets/bitmap.h"

namespace mirt {

struct AtlasPage;

// Some whole rows of one mip level, premultiplied.
struct PageStrip {
  int level = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::span<const Pixel> pixels;
};

// Unpacks the first `levels` of a page a strip at a time, so that no second copy of it is ever in
// memory. False, with a logged error, when the file is missing or damaged.
bool ReadPage(const AtlasPage& page, int levels, const std::function<void(const PageStrip&)>& take);

// The first level, whole.
std::optional<Bitmap> LoadPage(const AtlasPage& page);

}  // namespace mirt
