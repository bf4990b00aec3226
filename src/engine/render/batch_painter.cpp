/*
 * Turns sprites, meshes, textures and plain boxes into vertices in device pixels and records them
 * in a draw list, along with the state they need. Begin must choose the list and the view, and
 * SetBrush the transform, colour and looks, before anything is drawn. A draw call names its page
 * or texture through Use before it adds geometry, because AddQuad and SamplingOf read that choice
 * from the shared state_ and pageSize_. Quads are culled, tested for opacity and may empty the
 * list when they hide all that came before; meshes go to the list directly.
 */
#include "engine/render/batch_painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/sprite_data.h"
#include "engine/render/texture.h"

namespace mirt {
namespace {

// Both triangles share the diagonal from the first corner to the third, so corners must be given
// in order around the quad.
constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
// Below this share of the view, drawing without blending saves less than a batch of its own costs.
constexpr float kOpaqueShare = 1.0f / 16;
// Texels to a pixel, by area, from which plain bilinear filtering skips some of them.
constexpr float kMinifiedArea = 4;
// A picture that ends this close to the view's edge still covers the outermost pixels' centres.
constexpr float kEdgeSlack = 0.25f;

float Area(const Box& box) { return box.Size().x * box.Size().y; }

bool IsUpright(const Affine& affine) { return affine.xAxis.y == 0 && affine.yAxis.x == 0; }

// Either dissolve below 1, or any hologram, keeps a quad from being marked opaque, so it is still
// blended.
bool KeepsAlpha(const Look& look) {
  return look.alphaDissolve >= 1 && look.glowDissolve >= 1 && look.hologram <= 0;
}

Box BoundsOf(std::span<const DeviceVertex> vertices) {
  // Needs at least one vertex, as the first one seeds the box. For a turned quad the result is
  // larger than the quad itself.
  Box bounds{vertices[0].position, vertices[0].position};
  for (const DeviceVertex& vertex : vertices) {
    const Vec2 point = vertex.position;
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
  }
  return bounds;
}

// The four lines that part a box into nine.
std::array<Vec2, 4> SliceLines(const Box& box, Vec2 lowBorder, Vec2 highBorder) {
  return {box.min, box.min + lowBorder, box.max - highBorder, box.max};
}

}  // namespace

void BatchPainter::Begin(DrawList& list, Vec2 viewSize) {
  list_ = &list;
  list.Clear();
  view_ = {{}, viewSize};
  hasCoveredView_ = false;
}

void BatchPainter::SetBrush(const Brush& brush) {
  brush_ = brush;
  state_ = {.masking = brush.masking, .scissor = brush.scissor, .look = brush.look};
  // Moves the two values out of the copied look and leaves 1 in their place, so drawables that
  // differ only in them have equal states. A saturation of 0.5 and a brightness of 1.2 end up as a
  // tone_ of {0.5, 1.2}.
  tone_ = {std::exchange(state_.look.saturation, 1), std::exchange(state_.look.brightness, 1)};
  // An unused tint must not part two batches.
  if (brush.look.strongTint <= 0) state_.look.tint = kWhite;
}

void BatchPainter::DrawSprite(const SpriteData& sprite, const Affine& place, Color color) {
  Use(sprite.page, nullptr);
  // Turned, the pieces' edges would not meet exactly.
  if (sprite.cover.empty() || !IsUpright(brush_.toDevice * place)) {
    AddQuad(sprite.box, sprite.uv, place, color, sprite.isOpaque);
    return;
  }
  for (const Box& piece : sprite.cover) {
    // Pieces are passed as not solid, so they blend and can never empty the list.
    AddQuad(piece, {sprite.UvAt(piece.min), sprite.UvAt(piece.max)}, place, color, false);
  }
}

void BatchPainter::DrawStretched(const SpriteData& sprite, const Box& box, Color color) {
  if (sprite.IsSliced()) {
    DrawSliced(sprite, box, color);
    return;
  }
  // Maps the full box, not the drawn one, onto the target, so any margin around the picture scales
  // with it. Along one axis, a full box from -10 to 30 put into 100 to 180 gets scale 2 and offset
  // 100 + 20 = 120, which takes -10 to 100 and 30 to 180.
  const Vec2 scale = box.Size() / sprite.fullBox.Size();
  DrawSprite(sprite, {{scale.x, 0}, {0, scale.y}, box.min - sprite.fullBox.min * scale}, color);
}

void BatchPainter::DrawCut(const SpriteData& sprite, const Box& box, const Box& shown,
                           Color color) {
  if (shown.IsEmpty()) return;
  Use(sprite.page, nullptr);
  // Finds how far across `box` the point lies and takes the same place in the sprite's full box.
  // The picture therefore keeps the scale it has in the whole of `box`, and is cut off rather than
  // squeezed.
  const auto uvAt = [&](Vec2 point) {
    return sprite.UvAt(sprite.fullBox.At((point - box.min) / box.Size()));
  };
  AddQuad(shown, {uvAt(shown.min), uvAt(shown.max)}, {}, color, sprite.isOpaque);
}

void BatchPainter::DrawSliced(const SpriteData& sprite, const Box& box, Color color) {
  if (box.IsEmpty()) return;
  Use(sprite.page, nullptr);
  const Vec2 low{sprite.slice.left, sprite.slice.bottom};
  const Vec2 high{sprite.slice.right, sprite.slice.top};
  // Borders of 40 in a room of 30 give 0.75. Without borders the test fails and the result is 1,
  // so nothing is divided by zero.
  const auto fit = [](float room, float borders) { return room < borders ? room / borders : 1; };
  // Both ways alike, so that the round ends of a thin bar stay round.
  const float shrink =
      std::fmin(fit(box.Size().x, low.x + high.x), fit(box.Size().y, low.y + high.y));
  const auto from = SliceLines(sprite.box, low, high);
  // Only the target's borders shrink; the source lines keep the full ones. A box 100 by 30 with
  // borders of 20 on every side shrinks by 0.75 to borders of 15, which leaves its middle row
  // without height.
  const auto to = SliceLines(box, low * shrink, high * shrink);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Box cell{{to[column].x, to[row].y}, {to[column + 1].x, to[row + 1].y}};
      const Box uv{sprite.UvAt({from[column].x, from[row].y}),
                   sprite.UvAt({from[column + 1].x, from[row + 1].y})};
      // Middle cells vanish when the borders use up all the room.
      if (!cell.IsEmpty()) AddQuad(cell, uv, {}, color, sprite.isOpaque);
    }
  }
}

void BatchPainter::DrawMesh(const SpriteData* sprite, std::span<const MeshVertex> vertices,
                            std::span<const std::uint16_t> indices) {
  if (indices.empty()) return;
  Use(sprite ? sprite->page : nullptr, nullptr);
  mesh_.clear();
  for (const auto& [position, uv, color] : vertices) {
    mesh_.push_back({brush_.toDevice.Point(position), uv, position, Shade(color), tone_});
  }
  Sampling sampling;
  // Without a sprite no triangle is measured, and the sampling keeps its defaults: no mips and an
  // infinite step.
  for (std::size_t i = 0; sprite && i + 2 < indices.size(); i += 3) {
    const Sampling triangle =
        SamplingOf(mesh_[indices[i]], mesh_[indices[i + 1]], mesh_[indices[i + 2]]);
    // The mesh is one entry in the list, so a single minified triangle asks for mips for all of
    // it, and the smallest step counts.
    sampling.isMinified |= triangle.isMinified;
    sampling.leastStep = std::fmin(sampling.leastStep, triangle.leastStep);
  }
  // An earlier quad under the same brush may have left this true.
  state_.isOpaque = false;
  list_->Add(state_, mesh_, indices, BoundsOf(mesh_), sampling);
}

void BatchPainter::DrawTexture(const Texture& texture, const Box& box, const Box& uv, Color color) {
  Use(nullptr, &texture);
  AddQuad(box, uv, {}, color, texture.IsOpaque());
}

void BatchPainter::FillBox(const Box& box, Color color) {
  Use(nullptr, nullptr);
  AddQuad(box, {}, {}, color, true);
}

void BatchPainter::Use(const AtlasPage* page, const Texture* texture) {
  // Both are set on each call, so that nothing stays selected from the call before.
  state_.page = page;
  state_.texture = texture;
  pageSize_ = page ? Vec2(page->width, page->height) : Vec2{};
}

void BatchPainter::AddQuad(const Box& box, const Box& uv, const Affine& place, Color color,
                           bool isSolid) {
  const Pixel shade = Shade(color);
  // With premultiplied colour, zero in all channels adds no light and hides nothing. Opaque black
  // has an alpha of 255 and goes on.
  if (shade == Pixel{}) return;
  const auto corner = [&](Vec2 point, Vec2 texel) {
    // `place` leads to the drawable's own pixels, which are kept for the looks, and the brush
    // leads from there to the device.
    const Vec2 local = place.Point(point);
    return DeviceVertex{brush_.toDevice.Point(local), texel, local, shade, tone_};
  };
  const DeviceVertex quad[] = {
      corner(box.min, uv.min), corner({box.max.x, box.min.y}, {uv.max.x, uv.min.y}),
      corner(box.max, uv.max), corner({box.min.x, box.max.y}, {uv.min.x, uv.max.y})};
  const Box bounds = BoundsOf(quad);
  if (!Overlap(bounds, view_)) return;

  // Additive colour has an alpha of 0 and so never passes. In a view of 1600 by 900 a quad needs
  // 90,000 pixels, such as 300 by 300.
  state_.isOpaque = isSolid && shade.a == 255 && KeepsAlpha(state_.look) &&
                    Area(bounds) >= kOpaqueShare * Area(view_);
  // Only for an upright quad are the bounds the quad itself; a turned one could leave corners of
  // the view bare. The list is emptied before the quad is added, or the quad would be lost too.
  if (state_.isOpaque && IsUpright(brush_.toDevice * place) && HidesAllBehind(bounds)) {
    list_->Clear();
    hasCoveredView_ = true;
  }
  // A quad is one affine map, so one of its triangles tells how all of it samples.
  list_->Add(state_, quad, kQuadIndices, bounds, SamplingOf(quad[0], quad[1], quad[2]));
}

Sampling BatchPainter::SamplingOf(const DeviceVertex& a, const DeviceVertex& b,
                                  const DeviceVertex& c) const {
  if (!state_.page) return {};
  const Vec2 toB = b.position - a.position;
  const Vec2 toC = c.position - a.position;
  const float pixels = Cross(toB, toC);
  const float texels = std::abs(Cross(b.uv - a.uv, c.uv - a.uv)) * (pageSize_.x * pageSize_.y);
  // Both products are twice the triangle's area, so the factor cancels out. A picture of 100 by
  // 100 texels is minified on 40 by 40 pixels (10,000 > 6,400), but not on 50 by 50, where the two
  // sides are equal.
  Sampling sampling{.isMinified = texels > kMinifiedArea * std::abs(pixels)};
  // A triangle without area has no step to measure; its infinite one never lowers a mesh's least.
  if (pixels == 0) return sampling;
  // The texels that one pixel steps over along x and along y, from the map of the triangle's
  // corners in pixels to its corners in texels.
  const Vec2 texelsToB = (b.uv - a.uv) * pageSize_;
  const Vec2 texelsToC = (c.uv - a.uv) * pageSize_;
  // For corners at (0, 0), (10, 0) and (10, 10) pixels that lie at (0, 0), (20, 0) and (20, 30)
  // texels, `pixels` is 100, alongX is (2, 0) and alongY is (0, 3), so the step is 3.
  const Vec2 alongX = (texelsToB * toC.y - texelsToC * toB.y) / pixels;
  const Vec2 alongY = (texelsToC * toB.x - texelsToB * toC.x) / pixels;
  sampling.leastStep = std::fmax(std::fmax(std::abs(alongX.x), std::abs(alongX.y)),
                                 std::fmax(std::abs(alongY.x), std::abs(alongY.y)));
  return sampling;
}

bool BatchPainter::HidesAllBehind(const Box& bounds) const {
  // A scissor or a mask could leave part of the view showing what lies below.
  return !state_.scissor && state_.masking == Masking::None &&
         bounds.Contains(view_.min + kEdgeSlack) && bounds.Contains(view_.max - kEdgeSlack);
}

Pixel BatchPainter::Shade(Color color) const {
  const Color mixed = color * brush_.color;
  const float alpha = Clamp01(mixed.a);
  // Multiplies by alpha after clamping, so no channel exceeds it: red 0.5 at alpha 0.4 becomes 51,
  // and alpha itself 102.
  const auto toByte = [alpha](float value) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * alpha * 255));
  };
  return {toByte(mixed.r), toByte(mixed.g), toByte(mixed.b),
          toByte(brush_.blend == Blend::Add ? 0 : 1)};
}

}  // namespace mirt
