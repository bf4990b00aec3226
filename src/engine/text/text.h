#pragma once

#include <memory>
#include <string>

#include "engine/render/drawable.h"
#include "engine/text/text_style.h"

namespace mirt {

class TextLayout;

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
  void SetVisibleCharacters(int count) { visibleCharacters_ = count; }

  // The room that the text takes up as it is laid out now.
  Vec2 UsedSize() const;
  // Whether it is larger than its rectangle even at the smallest size.
  bool Overflows() const;

  void Draw(Painter& painter) const override;
  Box Bounds() const override;

 private:
  const TextLayout& Layout() const;

  std::string text_;
  TextStyle style_;
  int visibleCharacters_ = kAllCharacters;
  mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace mirt
