/*
 * Holds a text with its style and lays it out only once a size, a caret, a box or a drawing needs
 * it. Layout keeps the result until the text, the style, the room or the language changes: the
 * setters drop it for the first two, and the other two are compared at each call. TopLeft then
 * places the block in its room, and caret, boxes and painting all start from there.
 */
#include "engine/text/text.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_painter.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace mirt {
namespace {

// In ems: how far accents, stacked marks and the wave may reach beyond the lines.
constexpr float kOverhang = 0.4f;

MarkedText Read(const std::string& text, const TextStyle& style) {
  return style.hasMarkup ? ParseMarkup(text) : Unmarked(text);
}

// Colours don't move glyphs, so a colour can be tweened without a new layout each frame.
bool LaysOutAlike(TextStyle a, const TextStyle& b) {
  a.color = b.color;
  a.outlineColor = b.outlineColor;
  return a == b;
}

}  // namespace

float Reveal::PresenceOf(int character) const {
  // With an edge of 1 and "to" at 2.5, characters 0 and 1 show in full, character 2 is half there
  // and character 3 is hidden.
  return Clamp01(std::min(to - character, character + edge - from) / edge);
}

Text::Text(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {}

void Text::SetText(std::string text) {
  if (text != text_) layout_ = nullptr;
  text_ = std::move(text);
}

void Text::SetStyle(const TextStyle& style) {
  if (!LaysOutAlike(style, style_)) layout_ = nullptr;
  style_ = style;
}

std::string Text::PlainText() const { return Read(text_, style_).plain; }

int Text::CharacterCount() const { return utf8::CountCharacters(PlainText()); }

void Text::SetVisibleCharacters(int count) {
  // Replaces the whole reveal, its start and edge too. A count of 0 hides everything.
  reveal = count == kAllCharacters ? Reveal{} : Reveal{.to = static_cast<float>(count)};
}

Vec2 Text::UsedSize() const { return Layout().size; }

float Text::UsedFontSize() const { return Layout().fontSize; }

int Text::LineCount() const { return Layout().lineCount; }

bool Text::Overflows() const { return Layout().overflows; }

bool Text::HasMissingGlyphs() const { return Layout().hasMissingGlyphs; }

Box Text::Caret(int character) const {
  const TextLayout& layout = Layout();
  // Takes the first glyph at or after the character, since one such as a line break may have no
  // glyph of its own. With kAllCharacters nothing matches, and the caret goes to the end.
  const auto glyph = std::ranges::find_if(layout.glyphs, [&](const PlacedGlyph& candidate) {
    return character != kAllCharacters && candidate.character >= character;
  });
  const Vec2 pen = TopLeft() + (glyph == layout.glyphs.end() ? layout.endPen : glyph->pen);
  return Box::Around(pen + Vec2(0, kLineMiddle * layout.fontSize), {0, layout.fontSize});
}

void Text::Draw(Painter& painter) const {
  if (!text_.empty()) PaintGlyphs(painter, Layout(), TopLeft(), style_, reveal);
}

Box Text::LinesBox() const {
  const Vec2 size = UsedSize();
  // The block hangs down from its top left corner and y points up, hence the minus.
  return Box::Around(TopLeft() + Vec2(size.x, -size.y) / 2.0f, size);
}

Box Text::Bounds() const {
  if (text_.empty()) return {};
  const Box lines = LinesBox();
  const Vec2 margin(style_.outline + kOverhang * UsedFontSize());
  return {lines.min - margin, lines.max + margin};
}

const TextLayout& Text::Layout() const {
  const Vec2 room = Room().Size();
  // Only the size of the room matters here: glyphs are placed from the block's own corner, so a
  // room that merely moves needs no new layout.
  if (!layout_ || layout_->room != room || layout_->language != TextLanguage()) {
    layout_ = std::make_shared<TextLayout>(Read(text_, style_), style_, room);
  }
  return *layout_;
}

Box Text::Room() const {
  const Rect* rect = Object().FindRect();
  return rect ? rect->LocalBox() : Box{};
}

Vec2 Text::TopLeft() const {
  const Box room = Room();
  // Negative when the text is larger than its room. Without a rectangle the room is 0, so a text
  // 100 wide with half of its slack to the left starts at -50, centred on the origin.
  const Vec2 slack = room.Size() - UsedSize();
  return {room.min.x + slack.x * ShareBefore(style_.align),
          room.max.y - slack.y * ShareBefore(style_.verticalAlign)};
}

}  // namespace mirt
