#pragma once

#include <span>
#include <vector>

#include "bake/art/picture.h"

namespace mirt::bake {

struct PackedPage {
  struct Entry {
    const Picture* picture;
    PixelRect texels;
  };

  Bitmap bitmap;
  std::vector<Entry> entries;
};

// Where the pictures drawn large go: among the others, or on pages of their own as well, so that
// the pages of the others can be held without their base level where they are drawn small.
enum class Apart : bool { kNone, kDrawnLarge };

// Lays the pictures out on as few and as small pages as it can. Each is ringed with copies of its
// edge, so that filtering brings in neither a neighbour nor a transparent seam. Only the page of a
// single large picture is ever more than 3072 across.
std::vector<PackedPage> Pack(std::span<const Picture> pictures, Apart apart = Apart::kNone);

}  // namespace mirt::bake
