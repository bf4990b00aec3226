/*
 * Gives the text code its fonts: a fixed list of files goes into a private Fontconfig
 * configuration, and Pango shapes paragraphs with it at one size, kShapingSize, whatever size they
 * are shown at. The first NewParagraph builds the shared context by way of NewContext and
 * NewFontMap, which panics when a font can't be read; later calls reuse it. The language and the
 * scripts found in a text pick its list of families. FaceOf then turns the fonts that shaping
 * chose into lasting Face entries, each with the thickening of its file.
 */
#include "engine/text/fonts.h"

#include <unordered_map>

#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/text/font_set.h"

namespace mirt {
namespace {

struct FontFile {
  std::string_view path;
  std::string_view package;
  // In ems. Rasterise adds it to the growth of each glyph, and a file that names none gets 0.
  float thickening = 0;
};

constexpr std::string_view kFontFolder = "/usr/share/fonts/";
// ThickeningOf compares these paths, with the folder in front, to the one that Fontconfig reports,
// so they must match it to the letter.
constexpr FontFile kFontFiles[] = {
    {"truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand", 0.006f},
    {"truetype/andika/Andika-Bold.ttf", "fonts-sil-andika", 0.003f},
    {"opentype/mplus/Mplus2-Bold.otf", "fonts-mplus", 0.002f},
    {"truetype/nanum/NanumSquareRoundB.ttf", "fonts-nanum", 0.014f},
    {"truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei", 0.016f},
    {"opentype/tlwg/Loma-Bold.otf", "fonts-tlwg-loma-otf", 0.004f},
    {"truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji"},
};

// Each character comes from the first family that has it. A Cyrillic text takes its digits and
// Latin names from Andika too, so that it looks of one piece.
constexpr char kUsualFamilies[] = "Quicksand,Loma,WenQuanYi Micro Hei,Andika,M PLUS 2";
constexpr char kCyrillicFamilies[] = "Andika,Quicksand,Loma,WenQuanYi Micro Hei";
// M PLUS 2 comes before WenQuanYi Micro Hei here, so it supplies the Han characters that both
// have. In the usual list it comes after.
constexpr char kJapaneseFamilies[] = "Quicksand,M PLUS 2,Loma,WenQuanYi Micro Hei";
constexpr char kKoreanFamilies[] = "Quicksand,NanumSquareRound,Loma,WenQuanYi Micro Hei";

// Pango asks for the family "emoji", whose pictures come in one size and must be scaled.
constexpr char kRules[] = R"(<fontconfig>
  <alias binding="same"><family>emoji</family><prefer><family>Noto Color Emoji</family></prefer></alias>
  <match target="font">
    <test name="outline"><bool>false</bool></test>
    <edit name="pixelsizefixupfactor">
      <divide><name target="pattern">pixelsize</name><name target="font">pixelsize</name></divide>
    </edit>
    <edit name="matrix">
      <matrix>
        <name>pixelsizefixupfactor</name><double>0</double>
        <double>0</double><name>pixelsizefixupfactor</name>
      </matrix>
    </edit>
  </match>
</fontconfig>)";

// Each TextLayout keeps a copy of this, by which Text::Layout notices a change and lays the text
// out again.
std::string language = "en";

std::string PathOf(const FontFile& file) { return std::string(kFontFolder).append(file.path); }

const FcChar8* FcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// The caller owns the returned map.
PangoFontMap* NewFontMap() {
  if (const auto problem = FindFontProblem()) Panic(*problem);
  FcConfig* config = FcConfigCreate();
  FcConfigParseAndLoadFromMemory(config, FcText(kRules), FcTrue);
  for (const FontFile& file : kFontFiles)
    FcConfigAppFontAddFile(config, FcText(PathOf(file).c_str()));
  // As the current one too, or Pango would start by reading all the fonts of the machine.
  FcConfigSetCurrent(config);
  // The FreeType type is asked for outright, because the Fontconfig casts here and in ThickeningOf
  // hold only for such a map.
  PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
  // The map holds a reference of its own, so this gives up just the one from FcConfigCreate.
  FcConfigDestroy(config);
  return map;
}

PangoContext* NewContext() {
  PangoFontMap* map = NewFontMap();
  PangoContext* context = pango_font_map_create_context(map);
  // The context keeps the map alive from here on.
  g_object_unref(map);

  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  // Hinting and rounding would fit shapes and advances to the pixels of kShapingSize, and they
  // would be off at the other sizes that the result is scaled to.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, false);
  return context;
}

// The first match wins, so a text with both Cyrillic and Hangul gets the Cyrillic list. Han
// characters alone don't make a text Japanese: unless the language starts with "ja", it takes at
// least one kana.
const char* FamiliesFor(const std::string& text) {
  if (HasScript(text, G_UNICODE_SCRIPT_CYRILLIC)) return kCyrillicFamilies;
  if (HasScript(text, G_UNICODE_SCRIPT_HANGUL)) return kKoreanFamilies;
  const bool isJapanese = language.starts_with("ja") ||
                          HasScript(text, G_UNICODE_SCRIPT_HIRAGANA) ||
                          HasScript(text, G_UNICODE_SCRIPT_KATAKANA);
  return isJapanese ? kJapaneseFamilies : kUsualFamilies;
}

float ThickeningOf(PangoFont& font) {
  // The string belongs to the font's pattern and must not be freed. It stays null when the pattern
  // names no file, and the thickening is then 0.
  FcChar8* path = nullptr;
  FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(&font)), FC_FILE, 0, &path);
  for (const FontFile& file : kFontFiles) {
    if (path && PathOf(file) == reinterpret_cast<const char*>(path)) return file.thickening;
  }
  return 0;
}

}  // namespace

// Reports the first file in the table that can't be read, so one that is there without read
// permission counts as missing too.
std::optional<std::string> FindFontProblem() {
  for (const FontFile& file : kFontFiles) {
    if (access(PathOf(file).c_str(), R_OK) == 0) continue;
    return fmt::format("The font {} is missing: install the package {}.", PathOf(file),
                       file.package);
  }
  return std::nullopt;
}

void SetTextLanguage(std::string_view code) { language = code; }

const std::string& TextLanguage() { return language; }

Paragraph NewParagraph(const std::string& text) {
  static PangoContext* const context = NewContext();
  // Set for every paragraph, since the context outlives changes of language.
  pango_context_set_language(context, pango_language_from_string(language.c_str()));
  Paragraph paragraph(pango_layout_new(context), g_object_unref);

  PangoFontDescription* font = pango_font_description_new();
  // Pango keeps this pointer without copying the names, which works because the lists are
  // constants.
  pango_font_description_set_family_static(font, FamiliesFor(text));
  // An absolute size doesn't depend on the resolution set for the font map, so an em is
  // kShapingSize units everywhere.
  pango_font_description_set_absolute_size(font, kShapingSize * PANGO_SCALE);
  pango_layout_set_font_description(paragraph.get(), font);
  pango_font_description_free(font);

  pango_layout_set_auto_dir(paragraph.get(), false);
  pango_layout_set_text(paragraph.get(), text.c_str(), static_cast<int>(text.size()));
  return paragraph;
}

const Face& FaceOf(PangoFont& font) {
  static auto& faces = *new std::unordered_map<PangoFont*, Face>;
  const auto [entry, isNew] = faces.try_emplace(&font);
  if (isNew) {
    // The reference keeps the font, and with it the scaled font, alive, so its address can't come
    // to mean another font while it is a key. Entries of an unordered_map don't move when it
    // grows, so a Face pointer in a layout or a GlyphKey stays good.
    g_object_ref(&font);
    entry->second = {pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(&font)), ThickeningOf(font)};
  }
  return entry->second;
}

// Needs valid UTF-8, as the GLib calls don't check it, and stops at the first zero byte. An empty
// text has no script.
bool HasScript(const std::string& text, GUnicodeScript script) {
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    if (g_unichar_get_script(g_utf8_get_char(at)) == script) return true;
  }
  return false;
}

}  // namespace mirt
