#include "bake/art/packing.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace mirt::bake {
namespace {

// Cells are laid out in blocks, each of which becomes one texel of the last mip level. A picture's
// cell has one block of padding all round.
constexpr int kBlock = 1 << AtlasPage::kMipLevels;
// Large enough for all the fish, which overlap in any order: each change of page is a draw call.
constexpr int kPageBlocks = 3072 / kBlock;
// A picture larger than this is a backdrop, which should load without its neighbours.
constexpr int kMostSharedArea = (2048 / kBlock) * (1024 / kBlock);
constexpr int kWidthStep = 8;

using Cells = std::vector<stbrp_rect>;

int BlocksFor(int pixels) { return (pixels + kBlock - 1) / kBlock + 2; }

bool NeedsOwnPage(const stbrp_rect& cell) {
  return std::max(cell.w, cell.h) > kPageBlocks || cell.w * cell.h > kMostSharedArea;
}

// Whether all of them fit.
bool Place(Cells& cells, int width) {
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, kPageBlocks, nodes.data(), width);
  return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) != 0;
}

PixelRect Extent(const Cells& cells) {
  PixelRect extent;
  for (const stbrp_rect& cell : cells) {
    extent.right = std::max(extent.right, (cell.x + cell.w) * kBlock);
    extent.bottom = std::max(extent.bottom, (cell.y + cell.h) * kBlock);
  }
  return extent;
}

// The smallest layout that a narrower page gives to cells that are already placed.
Cells Tighten(Cells best) {
  Cells trial = best;
  for (int width = kPageBlocks - kWidthStep; width > 0; width -= kWidthStep) {
    if (Place(trial, width) && Extent(trial).Area() < Extent(best).Area()) best = trial;
  }
  return best;
}

PackedPage Paint(const Cells& cells, std::span<const Picture> pictures) {
  const PixelRect extent = Extent(cells);
  PackedPage page{Bitmap(extent.right, extent.bottom)};
  for (const stbrp_rect& cell : cells) {
    const Bitmap& source = pictures[cell.id].bitmap;
    const int left = (cell.x + 1) * kBlock;
    const int top = (cell.y + 1) * kBlock;
    for (int y = cell.y * kBlock; y < (cell.y + cell.h) * kBlock; ++y) {
      for (int x = cell.x * kBlock; x < (cell.x + cell.w) * kBlock; ++x) {
        page.bitmap.At(x, y) =
            source.At(Clamp(x - left, 0, source.width - 1), Clamp(y - top, 0, source.height - 1));
      }
    }
    page.entries.push_back(
        {&pictures[cell.id], {left, top, left + source.width, top + source.height}});
  }
  return page;
}

}  // namespace

std::vector<PackedPage> Pack(std::span<const Picture> pictures, Apart apart) {
  std::vector<PackedPage> pages;
  Cells waiting;
  Cells drawnLarge;
  for (int i = 0; i < std::ssize(pictures); ++i) {
    const Bitmap& bitmap = pictures[i].bitmap;
    const stbrp_rect cell{.id = i, .w = BlocksFor(bitmap.width), .h = BlocksFor(bitmap.height)};
    if (NeedsOwnPage(cell)) {
      pages.push_back(Paint({cell}, pictures));
      continue;
    }
    waiting.push_back(cell);
    if (apart == Apart::kDrawnLarge && pictures[i].isDrawnLarge) drawnLarge.push_back(cell);
  }
  const auto fill = [&](Cells& cells) {
    while (!cells.empty()) {
      Place(cells, kPageBlocks);
      Cells placed = cells;
      std::erase_if(placed, [](const stbrp_rect& cell) { return !cell.was_packed; });
      std::erase_if(cells, [](const stbrp_rect& cell) { return cell.was_packed; });
      pages.push_back(Paint(Tighten(placed), pictures));
    }
  };
  const auto shared = static_cast<std::ptrdiff_t>(pages.size());
  fill(waiting);
  if (drawnLarge.empty()) return pages;
  // Those drawn large are taken from pages of their own. The others stay where they would be
  // beside them, and so are sampled just as they would be.
  const auto isDrawnLarge = [](const PackedPage::Entry& entry) {
    return entry.picture->isDrawnLarge;
  };
  for (auto page = pages.begin() + shared; page != pages.end();) {
    std::erase_if(page->entries, isDrawnLarge);
    page = page->entries.empty() ? pages.erase(page) : page + 1;
  }
  fill(drawnLarge);
  return pages;
}

}  // namespace mirt::bake
