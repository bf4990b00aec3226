/*
 * Draws one glyph with Cairo into a bitmap just large enough for it, and works out the box in ems
 * that the bitmap covers. Measures come from the font at kShapingSize and are scaled to the key's
 * pixels per em.
 */
#include "engine/text/glyph_image.h"

#include <utility>

#include "engine/text/font_set.h"

namespace mirt {
namespace {

constexpr float kBorder = 1.5f;

void Paint(cairo_t* canvas, const GlyphKey& key, float growth) {
  const cairo_glyph_t glyph{key.index, 0, 0};
  cairo_set_scaled_font(canvas, key.face->font);
  cairo_set_source_rgb(canvas, 1, 1, 1);
  if (key.isPicture) {
    cairo_show_glyphs(canvas, &glyph, 1);
    return;
  }
  cairo_glyph_path(canvas, &glyph, 1);
  cairo_fill_preserve(canvas);
  cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
  // A stroke lies half inside the shape, so twice the growth reaches out by exactly the growth.
  cairo_set_line_width(canvas, 2 * growth);
  cairo_stroke(canvas);
}

}  // namespace

GlyphImage Rasterise(const GlyphKey& key) {
  const cairo_glyph_t glyph{key.index, 0, 0};
  cairo_text_extents_t ink{};
  cairo_scaled_font_glyph_extents(key.face->font, &glyph, 1, &ink);
  if (ink.width <= 0 || ink.height <= 0) return {};

  const float em = static_cast<float>(key.pixelsPerEm);
  const float scale = em / kShapingSize;
  const float growth = key.face->thickening + key.growth / GlyphKey::kGrowthStepsPerEm;
  // In bitmap pixels. At 64 pixels an em, with a thickening of 0.006 and a key growth of 5, it is
  // (0.006 + 5 / 256) * 64 + 1.5, or about 3.1 on each side.
  const float margin = growth * em + kBorder;
  const Vec2 corner = Vec2(ink.x_bearing, ink.y_bearing) * scale - margin;
  const Vec2 size = Vec2(ink.width, ink.height) * scale + 2 * margin;

  Bitmap bitmap(CeilToInt(size.x), CeilToInt(size.y));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
      bitmap.height, bitmap.width * static_cast<int>(sizeof(Pixel)));
  cairo_t* canvas = cairo_create(surface);
  // Moved before it is scaled, because the corner is in bitmap pixels while Paint draws in units
  // of kShapingSize.
  cairo_translate(canvas, -corner.x, -corner.y);
  cairo_scale(canvas, scale, scale);
  Paint(canvas, key, growth * kShapingSize);
  cairo_destroy(canvas);
  // The surface draws straight into the bitmap's memory, so it must be gone before the pixels are
  // changed and moved.
  cairo_surface_destroy(surface);
  // Cairo keeps blue first.
  for (Pixel& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);

  // Cairo's y points down, so the signs turn and the bottom row becomes the box's minimum.
  const Box box{Vec2(corner.x, -corner.y - bitmap.height) / em,
                Vec2(corner.x + bitmap.width, -corner.y) / em};
  return {std::move(bitmap), box};
}

}  // namespace mirt
