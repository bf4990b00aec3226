/*
 * Fits a text to a room and turns the lines that Pango breaks into placed glyphs. The paragraph
 * keeps its shaping size throughout: another font size is tried by changing the wrap width in ems,
 * and measures in ems are then multiplied by that size. The TextLayout constructor runs it in two
 * steps, ChooseSize and then Set, which relies on the wrap mode that the first one settled.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/font_set.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace mirt {
namespace {

// Pango's units in one em of a paragraph, so dividing by this turns its widths into ems.
constexpr float kUnitsPerEm = kShapingSize * PANGO_SCALE;
constexpr float kLinePitch = 1.22f;
constexpr float kThaiLinePitch = 1.42f;  // Its marks stack above and below.
constexpr float kBoldSpacing = 0.03f;
// In canvas pixels. It keeps rounding from rejecting a text that fills its room exactly.
constexpr float kFitTolerance = 0.01f;
constexpr int kShrinkSteps = 5;

void Apply(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
  // Offsets are bytes of the plain text, the end exclusive. The list takes over the attribute, so
  // it isn't freed here.
  attribute->start_index = static_cast<guint>(begin);
  attribute->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, attribute);
}

// Unicode lets a line end after any Korean syllable, but readers expect whole words.
void KeepWordsWhole(PangoAttrList* list, const std::string& text) {
  for (std::size_t begin = 0; begin < text.size();) {
    // Without a further space or line break the word runs to the end of the text. Two syllables, a
    // space and one more, at three bytes a syllable, give the stretches 0 to 6 and 7 to 10.
    const std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
    if (end > begin) Apply(list, pango_attr_allow_breaks_new(false), begin, end);
    begin = end + 1;
  }
}

// Breaks one text into lines at whatever size is tried.
class Typesetter {
 public:
  // Text and style are kept by reference and must outlive the typesetter.
  Typesetter(const MarkedText& text, const TextStyle& style, Vec2 room)
      : text_(text),
        style_(style),
        room_(room),
        paragraph_(NewParagraph(text.plain)),
        pitch_(HasScript(text.plain, G_UNICODE_SCRIPT_THAI) ? kThaiLinePitch : kLinePitch) {
    SetWrapping(PANGO_WRAP_WORD);
  }

  // Shrinks the text before it breaks a word.
  float ChooseSize() {
    if (Fits(style_.size)) return style_.size;
    // The smaller of the two, in case the style's smallest size is above its normal one.
    float fitting = std::min(style_.smallestSize, style_.size);
    // Words are still whole at this point, so in a text that wraps, a line that is too wide holds
    // a word wider than the room. Only then may words be broken.
    breaksWord_ = IsTooWide(Measure(fitting));
    if (breaksWord_) SetWrapping(PANGO_WRAP_WORD_CHAR);
    // Nothing smaller is tried. Set finds the same misfit and marks the layout as overflowing.
    if (!Fits(fitting)) return fitting;

    float tooLarge = style_.size;
    // At each step "fitting" fits and "tooLarge" doesn't, so the result is a size that was tried
    // and fits. Five halvings from 20 and 40 leave the two 0.625 apart.
    for (int step = 0; step < kShrinkSteps; ++step) {
      const float middle = (fitting + tooLarge) / 2;
      (Fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
  }

  void Set(float fontSize, TextLayout& layout) {
    layout.fontSize = fontSize;
    // Must come before Lines: it sets the wrap width for this size, while ChooseSize may have
    // tried another one last.
    layout.size = Measure(fontSize);
    layout.overflows = !Fits(fontSize);
    layout.breaksWord = breaksWord_;
    characterStarts_ = utf8::CharacterStarts(text_.plain);

    const float slackShare = ShareBefore(style_.align);
    for (const GSList* node = Lines(); node; node = node->next) {
      auto* line = static_cast<PangoLayoutLine*>(node->data);
      // From the top of the block to the baseline, in ems: 1.15 / 2 + 0.35 = 0.925 for the first
      // line, and 2.145 for the second at a pitch of 1.22.
      const float drop = kLineHeight / 2 + kLineMiddle + pitch_ * layout.lineCount++;
      // Serves as the pen while the line is set. SetRun moves it along, so after the last line it
      // stands at the end of the text.
      layout.endPen = {(layout.size.x - WidthOf(line) * fontSize) * slackShare, -drop * fontSize};
      for (const GSList* run = line->runs; run; run = run->next) {
        SetRun(*static_cast<const PangoGlyphItem*>(run->data), layout);
      }
    }
  }

 private:
  void SetWrapping(PangoWrapMode mode) {
    PangoAttrList* list = pango_attr_list_new();
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
    // A ligature would be typed, and would wave, as one letter.
    pango_attr_list_insert(list, pango_attr_font_features_new("liga=0"));
    for (const MarkedText::Span& span : text_.spans) {
      if (span.tag != Tag::Bold) continue;
      Apply(list, pango_attr_letter_spacing_new(RoundToInt(kBoldSpacing * kUnitsPerEm)), span.begin,
            span.end);
    }
    // Left out when words may break, or a Korean word that is too wide could not be broken either.
    if (mode == PANGO_WRAP_WORD && HasScript(text_.plain, G_UNICODE_SCRIPT_HANGUL)) {
      KeepWordsWhole(list, text_.plain);
    }
    pango_layout_set_attributes(paragraph_.get(), list);
    pango_attr_list_unref(list);
    pango_layout_set_wrap(paragraph_.get(), mode);
  }

  const GSList* Lines() const { return pango_layout_get_lines_readonly(paragraph_.get()); }

  // In ems.
  static float WidthOf(const PangoLayoutLine* line) {
    float units = 0;
    for (const GSList* run = line->runs; run; run = run->next) {
      units += pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs);
    }
    return units / kUnitsPerEm;
  }

  Vec2 Measure(float fontSize) {
    if (style_.wraps && room_.x > 0) {
      constexpr float kWidestEms = 10000;
      // Without the cap, a font size close to 0 would give a width that no int can hold.
      const float ems = std::min((room_.x + kFitTolerance) / fontSize, kWidestEms);
      pango_layout_set_width(paragraph_.get(), FloorToInt(ems * kUnitsPerEm));
    }
    // The first line adds kLineHeight and each further one the pitch, so three lines take 1.15 + 2
    // * 1.22 = 3.59 ems.
    Vec2 ems{0, kLineHeight - pitch_};
    for (const GSList* line = Lines(); line; line = line->next) {
      ems = {std::max(ems.x, WidthOf(static_cast<PangoLayoutLine*>(line->data))), ems.y + pitch_};
    }
    return ems * fontSize;
  }

  bool IsTooWide(Vec2 size) const { return room_.x > 0 && size.x > room_.x + kFitTolerance; }

  bool Fits(float fontSize) {
    const Vec2 size = Measure(fontSize);
    return !IsTooWide(size) && (room_.y <= 0 || size.y <= room_.y + kFitTolerance);
  }

  void SetRun(const PangoGlyphItem& run, TextLayout& layout) const {
    const Face& face = FaceOf(*run.item->analysis.font);
    const float scale = layout.fontSize / kUnitsPerEm;
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
      // A cluster counts its bytes from the start of its run, and the run's offset makes that a
      // byte of the whole text, as the tags and characters need it.
      const std::size_t byte = run.item->offset + run.glyphs->log_clusters[i];
      const bool isMissing = glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG;
      const float advance = glyph.geometry.width * scale;
      layout.hasMissingGlyphs |= isMissing;
      // An empty glyph isn't placed, but its advance below still moves the pen.
      if (glyph.glyph != PANGO_GLYPH_EMPTY) {
        layout.glyphs.push_back({
            .face = &face,
            .index = isMissing ? 0 : glyph.glyph,
            .pen = layout.endPen + Vec2(glyph.geometry.x_offset, -glyph.geometry.y_offset) * scale,
            .advance = advance,
            .character = CharacterAt(byte),
            .isPicture = glyph.attr.is_color != 0,
            .isBold = text_.IsTagged(Tag::Bold, byte),
            .isWavy = text_.IsTagged(Tag::Wave, byte),
        });
      }
      layout.endPen.x += advance;
    }
  }

  int CharacterAt(std::size_t byte) const {
    // The last start at or before the byte is its character. With starts 0, 1 and 4, byte 2 finds
    // 4 at index 2 and so belongs to character 1.
    const auto next = std::ranges::upper_bound(characterStarts_, byte);
    return static_cast<int>(next - characterStarts_.begin()) - 1;
  }

  const MarkedText& text_;
  const TextStyle& style_;
  Vec2 room_;
  Paragraph paragraph_;
  float pitch_;
  std::vector<std::size_t> characterStarts_;
  bool breaksWord_ = false;
};

}  // namespace

TextLayout::TextLayout(const MarkedText& text, const TextStyle& style, Vec2 roomSize)
    : room(roomSize), language(TextLanguage()) {
  Typesetter typesetter(text, style, room);
  typesetter.Set(typesetter.ChooseSize(), *this);
}

}  // namespace mirt
