#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace mirt {

struct Face;

// The middle of a line, in ems above its baseline. Capitals, digits and the East Asian scripts all
// have theirs about here, so one figure centres every language whatever its font claims.
inline constexpr float kLineMiddle = 0.35f;
inline constexpr float kLineHeight = 1.15f;

// How much of the spare room lies to the left of a text, or above it.
constexpr float ShareBefore(Align align) { return static_cast<float>(align) / 2; }
constexpr float ShareBefore(VerticalAlign align) { return static_cast<float>(align) / 2; }

struct PlacedGlyph {
  const Face* face;
  std::uint32_t index;
  Vec2 pen;  // On the baseline.
  float advance;
  int character;
  bool isPicture;  // An emoji, with colours of its own.
  bool isBold;
  bool isWavy;
};

// A text broken into lines and fitted to its room. Positions are canvas pixels from the top left
// of the block that the lines make, y up.
struct TextLayout {
  // Along a side of the room that has no length, the text is as large as it likes.
  TextLayout(const MarkedText& text, const TextStyle& style, Vec2 roomSize);

  Vec2 room;
  std::string language;

  std::vector<PlacedGlyph> glyphs;
  Vec2 endPen;
  Vec2 size;
  float fontSize = 0;
  int lineCount = 0;
  bool overflows = false;
  bool breaksWord = false;  // One is wider than the room even at the smallest size.
  bool hasMissingGlyphs = false;
};

}  // namespace mirt
