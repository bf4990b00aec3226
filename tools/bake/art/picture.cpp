#include "bake/art/picture.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "bake/art/cairo_handles.h"
#include "engine/assets/data_file.h"

namespace mirt {
namespace {

// Transparent pixels kept around a trimmed picture, so that its edge stays soft when it turns.
constexpr int kMargin = 2;
// What every OpenGL ES 3 device of the desktop takes, less the padding.
constexpr float kMaxSide = 4080;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void Fail(const Path& file, GError* error) {
  const std::string message = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  throw DataError(fmt::format("{}: {}", file.string(), message));
}

Svg Open(const Path& file) {
  GError* error = nullptr;
  Svg svg(rsvg_handle_new_from_file(canonical(file).c_str(), &error), g_object_unref);
  if (!svg) Fail(file, error);
  return svg;
}

// Draws the element that `selector` names, or everything for null, over the whole viewBox.
Bitmap Render(const Path& file, const Svg& svg, const char* selector, Vec2 size, float scale) {
  if (std::max(size.x, size.y) * scale > kMaxSide) {
    throw DataError(fmt::format("{}: is more than {} pixels across: lower its data-scale",
                                file.string(), kMaxSide));
  }
  Bitmap bitmap(std::max(1, RoundToInt(size.x * scale)), std::max(1, RoundToInt(size.y * scale)));
  const CairoSurface surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height));
  const CairoContext context(cairo_create(surface.get()));
  cairo_scale(context.get(), bitmap.width / double{size.x}, bitmap.height / double{size.y});
  const RsvgRectangle viewport{0, 0, size.x, size.y};
  GError* error = nullptr;
  if (!rsvg_handle_render_layer(svg.get(), context.get(), selector, &viewport, &error)) {
    Fail(file, error);
  }
  cairo_surface_flush(surface.get());
  const auto* argb = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
  for (Pixel& pixel : bitmap.pixels) {
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(*argb >> shift); };
    pixel = {channel(16), channel(8), channel(0), channel(24)};
    ++argb;
  }
  return bitmap;
}

void Trim(Picture& picture) {
  const Bitmap& whole = picture.bitmap;
  int left = whole.width, top = whole.height, right = 0, bottom = 0;
  for (int y = 0; y < whole.height; ++y) {
    for (int x = 0; x < whole.width; ++x) {
      if (whole.At(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right == 0) left = top = 0;
  left = std::max(left - kMargin, 0);
  top = std::max(top - kMargin, 0);
  right = std::min(right + kMargin, whole.width);
  bottom = std::min(bottom + kMargin, whole.height);

  Bitmap trimmed(right - left, bottom - top);
  for (int y = top; y < bottom; ++y) {
    std::copy_n(&whole.At(left, y), trimmed.width, &trimmed.At(0, y - top));
  }
  const Vec2 size(whole.width, whole.height);
  picture.box = {picture.fullBox.At(Vec2(left, whole.height - bottom) / size),
                 picture.fullBox.At(Vec2(right, whole.height - top) / size)};
  picture.bitmap = std::move(trimmed);
}

Picture Place(std::string name, Bitmap bitmap, const Box& viewBox, Vec2 pivot, Borders slice) {
  const Box box{{viewBox.min.x - pivot.x, pivot.y - viewBox.max.y},
                {viewBox.max.x - pivot.x, pivot.y - viewBox.min.y}};
  Picture picture{std::move(name), std::move(bitmap), box, box, slice};
  if (slice == Borders{}) Trim(picture);
  return picture;
}

}  // namespace

Picture DrawPicture(const Path& file, const SvgHeader& header, float scale) {
  return Place(file.stem(), Render(file, Open(file), nullptr, header.viewBox.Size(), scale),
               header.viewBox, header.pivot, header.slice);
}

std::vector<Picture> DrawParts(const Path& file, const SvgHeader& header, float scale) {
  const Svg svg = Open(file);
  std::vector<Picture> parts;
  for (const std::string& group : header.groups) {
    parts.push_back(Place(file.stem().string() + '.' + group,
                          Render(file, svg, ('#' + group).c_str(), header.viewBox.Size(), scale),
                          header.viewBox, {}, {}));
  }
  return parts;
}

}  // namespace mirt
