#include "engine/render/plain_picture.h"

#include <algorithm>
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

// Keeps the meshes that it is given, as placed.
struct MeshPainter final : Painter {
  struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
  };
  void DrawSprite(const SpriteData&, const Affine&, Color) override {}
  void DrawStretched(const SpriteData&, const Box&, Color) override {}
  void DrawCut(const SpriteData&, const Box&, const Box&, Color) override {}
  void DrawMesh(const SpriteData*, std::span<const MeshVertex> vertices,
                std::span<const std::uint16_t> indices) override {
    meshes.push_back({{vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
  }
  void DrawTexture(const Texture&, const Box&, const Box&, Color) override {}
  void FillBox(const Box&, Color) override {}
  void SetBlend(Blend) override {}
  const Affine& ToDevice() const override { return toDevice; }

  Affine toDevice;
  std::vector<Mesh> meshes;
};

// Taller than a mesh's 16-bit corners can count, once every row is a row of corners: rows that
// alternate between strong and faint keep each row.
TEST(PlainPictureTest, ATallPictureIsDrawnWholeInMeshesThatCountItsCorners) {
  constexpr int kTall = 3000;
  Bitmap page(8, kTall);
  for (int y = 0; y < kTall; ++y) {
    const std::uint8_t level = y % 2 ? 60 : 255;
    for (int x = 2; x < 6; ++x) page.At(x, y) = {level, level, level, level};
  }
  SpriteData sprite;
  sprite.uv = {{0, 1}, {1, 0}};
  sprite.box = {{-4, -kTall}, {4, 0}};
  sprite.fullBox = sprite.box;
  const PlainPicture picture = PlainPicture::Of(sprite, page);
  ASSERT_GT(picture.vertices.size(), 65536u);
  // Down to the bottom row, from corners of its own rows.
  EXPECT_NEAR(AlphaAt(picture, {0, 0.5f - kTall}).value_or(0), 60 / 255.0f, 0.05f);

  MeshPainter painter;
  picture.Draw(painter, {}, kWhite);
  ASSERT_GT(painter.meshes.size(), 1u);
  std::size_t triangles = 0;
  float lowest = 0;
  for (const MeshPainter::Mesh& mesh : painter.meshes) {
    ASSERT_LE(mesh.vertices.size(), 65536u);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      ASSERT_LT(std::max({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}),
                mesh.vertices.size());
      // Each between two rows next to each other, none across the picture.
      const auto [top, bottom] = std::minmax({mesh.vertices[mesh.indices[i]].position.y,
                                              mesh.vertices[mesh.indices[i + 1]].position.y,
                                              mesh.vertices[mesh.indices[i + 2]].position.y});
      EXPECT_LE(bottom - top, 1.01f);
      lowest = std::min(lowest, top);
    }
    triangles += mesh.indices.size() / 3;
  }
  EXPECT_EQ(triangles, picture.indices.size() / 3);
  EXPECT_EQ(lowest, -kTall);
}

}  // namespace
}  // namespace mirt
