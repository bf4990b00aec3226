#pragma once

#include <memory>
#include <string>

#include <pango/pangocairo.h>

namespace mirt {

// All text is shaped at this size, unhinted, and scaled from there.
inline constexpr int kShapingSize = 64;

// A font that has given a glyph. It lasts as long as the program.
struct Face {
  cairo_scaled_font_t* font;
  // In ems: added around a light face so that it stands beside the bold ones.
  float thickening;
};

using Paragraph = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// Valid UTF-8, set in the game's own fonts whatever else the machine has.
Paragraph NewParagraph(const std::string& text);
const Face& FaceOf(PangoFont& font);
bool HasScript(const std::string& text, GUnicodeScript script);

}  // namespace mirt
