/*
 * Draws previews on one Cairo surface whose y runs down, while the subjects have y up. Frame
 * shades a cell and gives the map from subject to cell; the callers pass that map on to Draw,
 * which joins it with the map of the picture itself. Cross and Label work straight in board
 * pixels, and Save writes the PNG.
 */
#include "bake/preview/board.h"

#include <algorithm>
#include <cstdint>

#include "engine/assets/data_file.h"

namespace mirt::bake {
namespace {

constexpr Color kGround = Color::Rgb(0x14568a);
constexpr Color kWater = Color::Rgb(0x2f9bd0);
constexpr Color kCrossColor = Color::Rgb(0xff2d55, 0.8f);
constexpr float kSmallestScale = 0.005f;
constexpr float kCrossArm = 5;
constexpr float kFontSize = 14;

// ARGB32 holds colours already multiplied by alpha, so the tint's alpha scales all four channels:
// at a tint alpha of 0.5, a pixel of red 200 and alpha 255 becomes 100 and 127.
CairoSurface ToSurface(const Bitmap& bitmap, Color tint) {
  CairoSurface surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height));
  auto* argb = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
  const auto channel = [&](float value) { return static_cast<std::uint32_t>(value * tint.a); };
  for (const Pixel& pixel : bitmap.pixels) {
    *argb++ = channel(pixel.a) << 24 | channel(pixel.r * tint.r) << 16 |
              channel(pixel.g * tint.g) << 8 | channel(pixel.b * tint.b);
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

// The map that takes `from`, upside down, onto `to`.
Affine Flip(const Box& from, const Box& to) {
  // Read from the right: {0, 0} in a box of 10x10 moves to {-5, -5}, is scaled by {2, -2} to {-10,
  // 10}, and ends at {0, 20} in a box of 20x20.
  return Affine::Translation(to.Centre()) * Affine::Scaling(to.Size() / from.Size() * Vec2{1, -1}) *
         Affine::Translation(-from.Centre());
}

}  // namespace

Board::Board(float height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, CeilToInt(height))),
      context_(cairo_create(surface_.get())) {
  SetColor(kGround);
  cairo_paint(context_.get());
  cairo_select_font_face(context_.get(), "Quicksand", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(context_.get(), kFontSize);
}

// The axes are scaled apart, so a cell with other proportions than the subject stretches it.
Affine Board::Frame(const Box& cell, const Box& subject) {
  SetColor(kWater);
  cairo_rectangle(context_.get(), cell.min.x, cell.min.y, cell.Size().x, cell.Size().y);
  cairo_fill(context_.get());
  return Flip(subject, cell);
}

void Board::Draw(const Picture& picture, const Affine& transform, Color tint, bool isAdded) {
  const Box pixels{{}, Vec2(picture.bitmap.width, picture.bitmap.height)};
  const Affine map = transform * Flip(pixels, picture.box);
  // Cairo runs out of memory on the filter for a picture that has shrunk to almost nothing.
  const float thinnest = std::min(Length(map.xAxis), Length(map.yAxis));
  // Two long axes can still be parallel, and Cairo puts a context into an error state over a
  // matrix without an inverse.
  if (tint.a <= 0 || thinnest < kSmallestScale || !map.Inverse()) return;
  const cairo_matrix_t matrix{map.xAxis.x, map.xAxis.y,  map.yAxis.x,
                              map.yAxis.y, map.origin.x, map.origin.y};
  // A context of its own keeps the matrix and the operator away from later labels and frames.
  const CairoContext context(cairo_create(surface_.get()));
  cairo_set_matrix(context.get(), &matrix);
  if (isAdded) cairo_set_operator(context.get(), CAIRO_OPERATOR_ADD);
  cairo_set_source_surface(context.get(), ToSurface(picture.bitmap, tint).get(), 0, 0);
  cairo_paint(context.get());
}

void Board::Draw(const RigData& rig, std::span<const Picture> parts, const Pose& pose,
                 const Affine& transform) {
  for (int i = 0; i < std::ssize(parts); ++i) {
    Draw(parts[i], transform * pose.BoneTransform(rig.parts[i].bone), pose.PartColor(i));
  }
}

void Board::Cross(Vec2 point) {
  SetColor(kCrossColor);
  for (const Vec2& arm : {Vec2{kCrossArm, 0}, Vec2{0, kCrossArm}}) {
    cairo_move_to(context_.get(), point.x - arm.x, point.y - arm.y);
    cairo_line_to(context_.get(), point.x + arm.x, point.y + arm.y);
  }
  cairo_set_line_width(context_.get(), 1.5);
  // One stroke draws both arms, so the translucent colour is not laid on twice where they meet.
  cairo_stroke(context_.get());
}

void Board::Label(const std::string& text, Vec2 topLeft, Color color) {
  SetColor(color);
  // Cairo places text by its baseline, hence the step down from the top.
  cairo_move_to(context_.get(), topLeft.x, topLeft.y + kFontSize);
  cairo_show_text(context_.get(), text.c_str());
  cairo_new_path(context_.get());
}

void Board::Save(const Path& file) const {
  const cairo_status_t status = cairo_surface_write_to_png(surface_.get(), file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw DataError(file.string() + ": " + cairo_status_to_string(status));
  }
}

void Board::SetColor(Color color) {
  cairo_set_source_rgba(context_.get(), color.r, color.g, color.b, color.a);
}

Box PoseBounds(const RigData& rig, std::span<const Picture> parts, const Pose& pose) {
  // Starting with a box at the origin keeps the size above zero, as the maps divide by it.
  Box bounds = Box::Around({}, {1, 1});
  for (int i = 0; i < std::ssize(parts); ++i) {
    if (pose.PartColor(i).a <= 0) continue;
    bounds = Union(bounds, pose.BoneTransform(rig.parts[i].bone).Bounds(parts[i].box));
  }
  return bounds;
}

}  // namespace mirt::bake
