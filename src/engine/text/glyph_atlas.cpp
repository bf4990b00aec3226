/*
 * Finds glyphs by key on shared texture pages, and rasterises and stores those that aren't there
 * yet. A page is filled in shelves, rows of one height on which glyphs stand side by side. When
 * the newest page has no space, EmptyPage adds one, after dropping the stalest if there are too
 * many. Find stamps the page with the current frame, and that stamp decides which page is stalest.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/time/clock.h"

namespace mirt {
namespace {

constexpr int kShelfStep = 8;

}  // namespace

const GlyphAtlas::Quad& GlyphAtlas::Find(const GlyphKey& key) {
  auto found = entries_.find(key);
  if (found == entries_.end()) found = entries_.emplace(key, Store(Rasterise(key))).first;
  if (Page* page = found->second.page) page->lastUsedFrame = FrameCount();
  return found->second.quad;
}

std::optional<GlyphAtlas::Spot> GlyphAtlas::Page::Reserve(int width, int height) {
  // Rounded up to a multiple of 8, so that glyphs of nearly the same height share a shelf: 17 and
  // 23 both become 24.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& old) {
    return old.height == height && old.next.x + width <= kPageSide;
  });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
    if (top + height > kPageSide) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {{0, top}, height});
  }
  return Spot{std::exchange(shelf->next.x, shelf->next.x + width), shelf->next.y};
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphImage& image) {
  const Bitmap& bitmap = image.bitmap;
  // A blank or oversized glyph gets an entry without texture or page. It is remembered like the
  // others, so it isn't rasterised again.
  if (bitmap.pixels.empty() || std::max(bitmap.width, bitmap.height) > kPageSide) return {};

  // Only the newest page is filled, so that a screen's glyphs stay together and draw as one batch.
  auto spot = pages_.empty() ? std::nullopt : pages_.back().Reserve(bitmap.width, bitmap.height);
  // This can't fail: the bitmap is no larger than a page, and rounding its height can't pass 1024,
  // itself a multiple of 8.
  if (!spot) spot = EmptyPage().Reserve(bitmap.width, bitmap.height);
  Page& page = pages_.back();

  const auto [x, y] = *spot;
  Bitmap& pixels = page.texture.Edit({y, y + bitmap.height});
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(&bitmap.At(0, row), bitmap.width, &pixels.At(x, y + row));
  }
  const Box uv{Vec2(x, y + bitmap.height) / float{kPageSide},
               Vec2(x + bitmap.width, y) / float{kPageSide}};
  return {{&page.texture, image.box, uv}, &page};
}

GlyphAtlas::Page& GlyphAtlas::EmptyPage() {
  while (PageCount() >= kMostPages) {
    const auto stalest = std::ranges::min_element(pages_, {}, &Page::lastUsedFrame);
    // This frame's quads may still wait in a batch.
    if (stalest->lastUsedFrame == FrameCount()) break;
    // The entries go first, because they point into the page. Other pages keep their addresses, as
    // a list doesn't move its elements.
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.page == &*stalest; });
    pages_.erase(stalest);
  }
  return pages_.emplace_back();
}

}  // namespace mirt
