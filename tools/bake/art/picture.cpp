/*
 * Draws SVG files through librsvg and Cairo and turns them into pictures with boxes. DrawPicture
 * draws a whole file and DrawParts each of its groups; both take their pixels from Render and pass
 * them to Place, which sets the boxes around the pivot and trims what is not sliced.
 */
#include "bake/art/picture.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "bake/art/cairo_handles.h"
#include "engine/assets/data_file.h"

namespace mirt::bake {
namespace {

// Transparent pixels kept around a trimmed picture, so that its edge stays soft when it turns.
constexpr int kMargin = 2;
// What every OpenGL ES 3 device of the desktop takes, less the padding.
constexpr float kMaxSide = 4080;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void Fail(const Path& file, GError* error) {
  // The text is copied first, because clearing the error frees it.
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
  // A side of 2000 at a scale of 2 makes 4000 pixels and passes; one of 2100 makes 4200 and
  // throws.
  if (std::max(size.x, size.y) * scale > kMaxSide) {
    throw DataError(fmt::format("{}: is more than {} pixels across: lower its data-scale",
                                file.string(), kMaxSide));
  }
  Bitmap bitmap(std::max(1, RoundToInt(size.x * scale)), std::max(1, RoundToInt(size.y * scale)));
  const CairoSurface surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height));
  const CairoContext context(cairo_create(surface.get()));
  // The scale comes from the rounded size, so that the viewBox fills the bitmap exactly: 10.3 at a
  // scale of 2 becomes 21 pixels, drawn at about 2.04.
  cairo_scale(context.get(), bitmap.width / double{size.x}, bitmap.height / double{size.y});
  const RsvgRectangle viewport{0, 0, size.x, size.y};
  GError* error = nullptr;
  if (!rsvg_handle_render_layer(svg.get(), context.get(), selector, &viewport, &error)) {
    Fail(file, error);
  }
  // Cairo may hold back drawing until the flush, so it has to come before the pixels are read.
  cairo_surface_flush(surface.get());
  // Each pixel is a 32-bit number with alpha in the top byte, then red, green and blue, already
  // premultiplied. Rows of this format have no padding, so one pointer can run through them all.
  const auto* argb = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
  for (Pixel& pixel : bitmap.pixels) {
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(*argb >> shift); };
    pixel = {channel(16), channel(8), channel(0), channel(24)};
    ++argb;
  }
  return bitmap;
}

void Trim(Picture& picture) {
  PixelRect kept = VisibleIn(picture.bitmap, PixelRect::Of(picture.bitmap), kMargin);
  // A picture that shows nothing keeps its top left pixel, since later steps need at least one.
  if (kept.Area() == 0) kept = {0, 0, 1, 1};
  Bitmap trimmed(kept.Width(), kept.Height());
  for (int y = 0; y < trimmed.height; ++y) {
    std::copy_n(&picture.bitmap.At(kept.left, kept.top + y), trimmed.width, &trimmed.At(0, y));
  }
  // BoxOf measures against the current bitmap, so the box must be set before the trimmed one
  // replaces it.
  picture.box = picture.BoxOf(kept);
  picture.bitmap = std::move(trimmed);
}

Picture Place(std::string name, Bitmap bitmap, const Box& viewBox, Vec2 pivot, Borders slice,
              float scale) {
  // SVG counts y downwards and the box counts it upwards from the pivot. With a viewBox from 0 to
  // 100 and the pivot at 80, the box runs from -20 to 80.
  const Box box{{viewBox.min.x - pivot.x, pivot.y - viewBox.max.y},
                {viewBox.max.x - pivot.x, pivot.y - viewBox.min.y}};
  Picture picture{std::move(name),
                  std::move(bitmap),
                  box,
                  box,
                  slice,
                  scale < SvgHeader{}.scale || slice != Borders{}};
  // Slice borders are measured from the edges of the viewBox, so trimming would shift them.
  if (slice == Borders{}) Trim(picture);
  return picture;
}

}  // namespace

Box Picture::BoxOf(const PixelRect& rect) const {
  // Rows count from the top but the box from the bottom: rows 10 to 30 of 100 lie from 0.7 to 0.9
  // of its height.
  const Vec2 size(bitmap.width, bitmap.height);
  return {box.At(Vec2(rect.left, bitmap.height - rect.bottom) / size),
          box.At(Vec2(rect.right, bitmap.height - rect.top) / size)};
}

Picture DrawPicture(const Path& file, const SvgHeader& header, float scale) {
  return Place(file.stem(), Render(file, Open(file), nullptr, header.viewBox.Size(), scale),
               header.viewBox, header.pivot, header.slice, scale);
}

// Every part is drawn over the same viewBox, so their boxes share one set of coordinates and the
// parts fit together. The header's own pivot and slice are not used.
std::vector<Picture> DrawParts(const Path& file, const SvgHeader& header, float scale) {
  const Svg svg = Open(file);
  std::vector<Picture> parts;
  for (const std::string& group : header.groups) {
    parts.push_back(Place(file.stem().string() + '.' + group,
                          Render(file, svg, ('#' + group).c_str(), header.viewBox.Size(), scale),
                          header.viewBox, {}, {}, scale));
  }
  return parts;
}

}  // namespace mirt::bake
