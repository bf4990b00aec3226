#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/render/drawable.h"
#include "engine/text/text_style.h"

namespace mirt {

struct TextLayout;

// Which characters of a text show. Those at either edge are on their way in or out.
struct Reveal {
  float from = -std::numeric_limits<float>::infinity();
  float to = std::numeric_limits<float>::infinity();
  float edge = 1;  // In characters.

  // From 0, hidden, to 1.
  float PresenceOf(int character) const;
};

// UTF-8 text in its object's rectangle. Without a rectangle it is as large as it needs to be,
// aligned on the object's origin.
class Text : public Drawable {
 public:
  static constexpr int kAllCharacters = -1;

  explicit Text(std::string text = {}, const TextStyle& style = {});

  const std::string& GetText() const { return text_; }
  // Cheap enough for every frame: the layout waits until something needs it.
  void SetText(std::string text);
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);

  // The text without its markup, and its length in characters as a reader counts them.
  std::string PlainText() const;
  int CharacterCount() const;
  // Shows only the first characters, where they stand in the whole text.
  void SetVisibleCharacters(int count);

  // The room that the text takes up as it is laid out now.
  Vec2 UsedSize() const;
  // The style's size, or less when it had to shrink.
  float UsedFontSize() const;
  int LineCount() const;
  // Whether it is larger than its rectangle even at the smallest size.
  bool Overflows() const;
  // Whether it has a character that none of the fonts has.
  bool HasMissingGlyphs() const;
  // What the lines take up where they stand, in the object's own pixels: no outline, no accents.
  Box LinesBox() const;
  // The upright line before a character, or after the last one, in the object's own pixels.
  Box Caret(int character = kAllCharacters) const;

  void Draw(Painter& painter) const override;
  Box Bounds() const override;

  Reveal reveal;

 private:
  const TextLayout& Layout() const;
  Box Room() const;
  Vec2 TopLeft() const;

  std::string text_;
  TextStyle style_;
  mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace mirt
