#include "engine/render/plain_picture.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/assets/sprite_data.h"

namespace mirt {
namespace {

// A soft beam on a page of its own, a texel to each of the sprite's pixels: narrow at the top,
// wide at the bottom, fading downwards, with clear margins about it.
constexpr int kWidth = 64;
constexpr int kHeight = 96;

float Beam(float x, float y) {
  const float halfWidth = 6 + 14 * y / kHeight;
  const float across = std::abs(x - kWidth / 2.0f) - halfWidth;
  const float side = 1 / (1 + std::exp(across / 2.5f));
  return side * (1 - 0.7f * y / kHeight);
}

Bitmap BeamPage() {
  Bitmap page(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto level = static_cast<std::uint8_t>(std::lround(255 * Beam(x + 0.5f, y + 0.5f)));
      page.At(x, y) = {level, level, level, level};
    }
  }
  return page;
}

// Where the pivot is the top middle, as a sun ray's.
SpriteData BeamSprite() {
  SpriteData sprite;
  sprite.uv = {{0, 1}, {1, 0}};
  sprite.box = {{-kWidth / 2.0f, -kHeight}, {kWidth / 2.0f, 0}};
  sprite.fullBox = sprite.box;
  return sprite;
}

// The colour that the triangles give at a point, as a rasteriser blends their corners; none where
// no triangle is.
std::optional<float> AlphaAt(const PlainPicture& picture, Vec2 point) {
  for (std::size_t i = 0; i + 2 < picture.indices.size(); i += 3) {
    const MeshVertex& a = picture.vertices[picture.indices[i]];
    const MeshVertex& b = picture.vertices[picture.indices[i + 1]];
    const MeshVertex& c = picture.vertices[picture.indices[i + 2]];
    const float area = Cross(b.position - a.position, c.position - a.position);
    if (area == 0) continue;
    const float u = Cross(c.position - b.position, point - b.position) / area;
    const float v = Cross(a.position - c.position, point - c.position) / area;
    const float w = 1 - u - v;
    if (std::min({u, v, w}) < -1e-4f) continue;
    return u * a.color.a + v * b.color.a + w * c.color.a;
  }
  return std::nullopt;
}

TEST(PlainPictureTest, FollowsThePictureAndLeavesOutWhatIsClear) {
  const Bitmap page = BeamPage();
  const PlainPicture picture = PlainPicture::Of(BeamSprite(), page);
  ASSERT_FALSE(picture.indices.empty());
  // Far fewer corners than texels.
  EXPECT_LT(picture.vertices.size(), page.pixels.size() / 8);

  for (float y = 1; y < kHeight - 1; y += 1.5f) {
    for (float x = 1; x < kWidth - 1; x += 1.5f) {
      // With y up from the pivot at the top.
      const std::optional<float> drawn = AlphaAt(picture, {x - kWidth / 2.0f, -y});
      const float wanted = Beam(x, y);
      SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
      EXPECT_NEAR(drawn.value_or(0), wanted, 0.04f);
      // The clear margins are not drawn at all.
      if (wanted < 0.001f) EXPECT_FALSE(drawn.has_value());
    }
  }
}

}  // namespace
}  // namespace mirt
