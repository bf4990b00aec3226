#include "engine/text/glyph_painter.h"

#include <algorithm>
#include <iterator>

#include "engine/base/ease.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/time/clock.h"

namespace mirt {
namespace {

// Pixels an em. Few and far apart, so that a scale tween meets few of them.
constexpr int kRasterSizes[] = {23, 32, 45, 64, 90, 128, 180, 256};
// Small glyphs are rasterised larger than they show: filtered down, they are sharp at any position.
constexpr float kOversampling = 1.41f;
constexpr float kLargestOversampled = 90;
// Text that is scaled further down than this is only passing through, as a popup opens.
constexpr float kSmallestLastingScale = 0.6f;

constexpr float kBoldGrowth = 0.018f;  // Ems.
constexpr float kWaveHeight = 0.1f;    // Ems.
constexpr double kWaveSpeed = 6;       // Radians a second.
constexpr double kWaveLag = 0.6;       // Radians a character.

GlyphAtlas& Atlas() {
  // Never destroyed: its textures must not outlive the handles' table at exit.
  static auto& atlas = *new GlyphAtlas;
  return atlas;
}

int RasterSize(float fontSize, const Affine& toDevice) {
  const float density = std::max(
      {Length(toDevice.xAxis), Length(toDevice.yAxis), kSmallestLastingScale * CanvasScale()});
  const float shown = fontSize * density;
  const float wanted = std::max(shown, std::min(shown * kOversampling, kLargestOversampled));
  return *std::lower_bound(std::begin(kRasterSizes), std::end(kRasterSizes) - 1, wanted);
}

float WaveAt(int character) {
  return kWaveHeight * static_cast<float>(std::sin(RealTime() * kWaveSpeed - character * kWaveLag));
}

// One pass over a text: all its outlines, or all its fills.
struct Pass {
  Painter& painter;
  Vec2 topLeft;
  float fontSize;
  int rasterSize;
  const Reveal& reveal;

  void Paint(const PlacedGlyph& glyph, float growth, Color color) const {
    const float presence = reveal.PresenceOf(glyph.character);
    if (presence <= 0) return;
    if (glyph.isBold && !glyph.isPicture) growth += kBoldGrowth;
    const GlyphAtlas::Quad& quad =
        Atlas().Find({glyph.face, glyph.index, rasterSize,
                      RoundToInt(growth * GlyphKey::kGrowthStepsPerEm), glyph.isPicture});
    if (!quad.texture) return;

    // A character on its way in or out grows from its own middle.
    const Vec2 middle{glyph.advance / 2, kLineMiddle * fontSize};
    const float scale = Eased(Ease::OutBack, presence);
    Vec2 pen = topLeft + glyph.pen + middle * (1 - scale);
    if (glyph.isWavy) pen.y += WaveAt(glyph.character) * fontSize;
    const float em = fontSize * scale;
    painter.DrawTexture(*quad.texture, {pen + quad.box.min * em, pen + quad.box.max * em}, quad.uv,
                        color.WithAlpha(color.a * presence));
  }
};

}  // namespace

void PaintGlyphs(Painter& painter, const TextLayout& layout, Vec2 topLeft, const TextStyle& style,
                 const Reveal& reveal) {
  const Pass pass{painter, topLeft, layout.fontSize,
                  RasterSize(layout.fontSize, painter.ToDevice()), reveal};
  if (style.outline > 0) {
    for (const PlacedGlyph& glyph : layout.glyphs) {
      if (!glyph.isPicture) pass.Paint(glyph, style.outline / style.size, style.outlineColor);
    }
  }
  for (const PlacedGlyph& glyph : layout.glyphs) {
    pass.Paint(glyph, 0, glyph.isPicture ? kWhite.WithAlpha(style.color.a) : style.color);
  }
}

}  // namespace mirt
