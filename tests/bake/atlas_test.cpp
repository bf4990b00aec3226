/*
 * Checks how pictures are packed into pages and how a mostly transparent frame is cut into
 * rectangles. The packing tests use pictures of a single colour, so a look at the page's pixels
 * tells whether a picture and the ring around it arrived intact. The cover test draws the
 * rectangles back into a blank bitmap and compares it with the frame.
 */
#include <algorithm>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "bake/art/cover.h"
#include "bake/art/packing.h"
#include "engine/base/random.h"

namespace mirt::bake {
namespace {

// The shade goes into the red channel, so pictures with different shades can be told apart on a
// page.
Picture Plain(int width, int height, std::uint8_t shade) {
  Picture picture{.bitmap = Bitmap(width, height)};
  std::ranges::fill(picture.bitmap.pixels, Pixel{shade, 0, 0, 255});
  return picture;
}

// Whether the pixels of `rect`, and `margin` more all round, are on the page and all `pixel`.
bool IsFilled(const Bitmap& page, const PixelRect& rect, int margin, Pixel pixel) {
  // The right and bottom edges are exclusive: a rect from 4 to 8 with margin 4 checks 0 to 11. A
  // margin that runs off the page counts as not filled.
  for (int y = rect.top - margin; y < rect.bottom + margin; ++y) {
    for (int x = rect.left - margin; x < rect.right + margin; ++x) {
      if (x < 0 || y < 0 || x >= page.width || y >= page.height) return false;
      if (page.At(x, y) != pixel) return false;
    }
  }
  return true;
}

TEST(Packing, EveryPictureIsRingedByItsOwnEdgeAndLargeOnesStandAlone) {
  Random random;
  std::vector<Picture> pictures{Plain(2400, 1080, 0)};
  for (std::uint8_t shade = 1; shade <= 200; ++shade) {
    pictures.push_back(Plain(random.Int(1, 500), random.Int(1, 500), shade));
  }
  const auto pages = Pack(pictures);
  EXPECT_EQ(pages.size(), 3);
  std::size_t placed = 0;
  for (const auto& [page, entries] : pages) {
    // A page shared by several pictures keeps within 3072 a side; one that holds a single picture
    // may be larger.
    EXPECT_TRUE(entries.size() == 1 || std::max(page.width, page.height) <= 3072);
    for (const auto& [picture, texels] : entries) {
      EXPECT_TRUE(texels.left % 4 == 0 && texels.top % 4 == 0);
      EXPECT_TRUE(IsFilled(page, texels, 4, picture->bitmap.At(0, 0)));
      ++placed;
    }
  }
  EXPECT_EQ(placed, pictures.size());
}

TEST(Packing, AFewPicturesGetASmallPage) {
  const auto pages = Pack(std::vector(9, Plain(56, 56, 0)));
  // With a ring of 4 on both sides, 56 becomes 64, so nine pictures fill the page with no space
  // left over, as in a 3 by 3 grid.
  EXPECT_EQ(pages.at(0).bitmap.pixels.size(), 9 * 64 * 64);
}

TEST(Packing, PicturesDrawnLargeComeFromPagesOfTheirOwnAndTheOthersStayWhereTheyWere) {
  Random random;
  std::vector<Picture> pictures{Plain(2400, 1080, 0)};
  pictures.front().isDrawnLarge = true;
  for (std::uint8_t shade = 1; shade <= 120; ++shade) {
    pictures.push_back(Plain(random.Int(1, 400), random.Int(1, 400), shade));
    pictures.back().isDrawnLarge = shade % 5 == 0;
  }
  // Where each picture comes from: its page and its texels there.
  using Places = std::map<const Picture*, std::pair<const PackedPage*, PixelRect>>;
  const auto placesIn = [](const std::vector<PackedPage>& pages) {
    Places places;
    for (const PackedPage& page : pages) {
      for (const auto& [picture, texels] : page.entries) {
        // The maps point into the pictures and the packed pages, so those vectors must stay
        // unchanged while the maps are used. A picture placed twice fails here.
        EXPECT_TRUE(places.emplace(picture, std::pair(&page, texels)).second);
      }
    }
    return places;
  };
  const auto together = Pack(pictures);
  const auto apart = Pack(pictures, Apart::kDrawnLarge);
  const Places before = placesIn(together);
  const Places after = placesIn(apart);
  ASSERT_EQ(after.size(), pictures.size());
  const auto isDrawnLarge = [](const PackedPage::Entry& entry) {
    return entry.picture->isDrawnLarge;
  };
  for (const Picture& picture : pictures) {
    const auto& [page, texels] = after.at(&picture);
    EXPECT_TRUE(IsFilled(page->bitmap, texels, 4, picture.bitmap.At(0, 0)));
    if (picture.isDrawnLarge) {
      EXPECT_TRUE(std::ranges::all_of(page->entries, isDrawnLarge));
    } else {
      const auto& [pageBefore, texelsBefore] = before.at(&picture);
      // The whole page has to match pixel for pixel, not just this picture's part of it.
      EXPECT_TRUE(page->bitmap == pageBefore->bitmap);
      EXPECT_EQ(texels, texelsBefore);
    }
  }
}

TEST(Cover, HoldsEachPixelOfAFrameOnceAndLeavesOutTheMiddle) {
  Bitmap frame = Plain(701, 503, 0).bitmap;
  EXPECT_TRUE(FindCover(frame).empty());
  // Clears 660 by 440 pixels and leaves a border 20 to 33 wide. The faint pixel set next, near the
  // centre, must still be covered.
  for (int y = 30; y < 470; ++y) std::fill_n(&frame.At(20, y), 660, Pixel{});
  frame.At(350, 251).a = 1;

  Bitmap drawn(frame.width, frame.height);
  int area = 0;
  for (const PixelRect& rect : FindCover(frame)) {
    area += rect.Area();
    for (int y = rect.top; y < rect.bottom; ++y) {
      // Adding instead of assigning exposes overlaps: a visible pixel covered twice ends up with
      // the wrong alpha. Alpha is enough, since shade 0 leaves the colours at zero.
      for (int x = rect.left; x < rect.right; ++x) drawn.At(x, y).a += frame.At(x, y).a;
    }
  }
  EXPECT_TRUE(drawn == frame);
  // The border is 62203 of 352603 pixels, well below the limit of 117534, which leaves room for
  // some transparent pixels.
  EXPECT_LT(area, std::ssize(frame.pixels) / 3);
}

}  // namespace
}  // namespace mirt::bake
