/*
 * Checks that a picture comes back from PNG unchanged, that one over the size limit is refused,
 * and that damaged data never gives a wrong picture.
 */
#include "engine/assets/bitmap.h"

#include <gtest/gtest.h>

namespace mirt {
namespace {

Bitmap Sample() {
  Bitmap bitmap(5, 3);
  bitmap.At(4, 0) = {255, 10, 20, 30};
  bitmap.At(1, 2) = {1, 2, 3, 255};
  return bitmap;
}

TEST(Bitmap, SurvivesPngUnlessItIsOverTheLimit) {
  const std::string png = EncodePng(Sample());
  EXPECT_EQ(DecodePng(png, 5), Sample());
  EXPECT_FALSE(DecodePng(png, 4));
}

TEST(Bitmap, ADamagedPngGivesThePictureOrNothing) {
  const std::string png = EncodePng(Sample());
  for (std::size_t i = 0; i < png.size(); ++i) {
    std::string flipped = png;
    flipped[i] ^= 0x55;
    // value_or turns a refusal into the expected picture, so only a wrong picture fails.
    EXPECT_EQ(DecodePng(flipped).value_or(Sample()), Sample()) << i;
    EXPECT_EQ(DecodePng(png.substr(0, i)).value_or(Sample()), Sample()) << i;
  }
  EXPECT_FALSE(DecodePng({}));
}

}  // namespace
}  // namespace mirt
