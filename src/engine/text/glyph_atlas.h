#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/glyph_image.h"

namespace mirt {

// Keeps rasterised glyphs on a few textures. When they are full, the one that has gone unused the
// longest makes way; only a single frame that needs more than all of them adds another.
class GlyphAtlas {
 public:
  static constexpr int kPageSide = 1024;
  static constexpr int kMostPages = 6;

  struct Quad {
    const Texture* texture = nullptr;  // None for a blank.
    Box box;                           // In ems from the pen.
    Box uv;
  };

  // Good for the rest of this frame.
  const Quad& Find(const GlyphKey& key);
  int PageCount() const { return static_cast<int>(pages_.size()); }

 private:
  struct Spot {
    int x;
    int y;
  };
  struct Shelf {
    Spot next;
    int height;
  };
  struct Page {
    std::optional<Spot> Reserve(int width, int height);

    Texture texture{Bitmap(kPageSide, kPageSide)};
    std::vector<Shelf> shelves;
    std::int64_t lastUsedFrame = 0;
  };
  struct Entry {
    Quad quad;
    Page* page = nullptr;
  };

  Entry Store(const GlyphImage& image);
  Page& EmptyPage();

  std::list<Page> pages_;
  std::map<GlyphKey, Entry> entries_;
};

}  // namespace mirt
