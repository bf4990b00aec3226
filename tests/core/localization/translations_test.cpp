/*
 * Compares the catalogs of the languages with the English one, with the fonts and with the source
 * code. Load reads a catalog, while Skeleton and EndsInModeMark pick out the parts of a text that
 * must survive translation. The last test starts from the sources instead: it gathers the keys
 * they spell out and looks them up in English.
 */
#include <algorithm>
#include <filesystem>
#include <regex>

#include <gmock/gmock.h>

#include "core/localization/catalog.h"
#include "core/localization/localization.h"
#include "engine/assets/asset_name.h"
#include "engine/base/files.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace mirt {
namespace {

using TranslationsTest = EngineTest;

Catalog Load(std::string_view code) {
  const std::string path = AssetPath("locale/" + std::string(code) + ".po");
  // A file that cannot be read counts as empty text, and the check for an empty catalog in the
  // first test then reports it.
  return ParseCatalog(ReadFile(path).value_or(""), path);
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern, int group) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, group), {}};
}

// What the code relies on when it fills in a text or joins it to another.
std::vector<std::string> Skeleton(const std::string& text) {
  static const std::regex kPiece(R"(</?[a-z]*>|\{\d*\}|^ | $)");
  std::vector<std::string> pieces = Matches(text, kPiece, 0);
  // Sorted, since a translation may move its pieces: "{0} of {1}" and "{1}: {0}" compare equal.
  std::ranges::sort(pieces);
  return pieces;
}

// The Zen options cut off the last five characters.
bool EndsInModeMark(const std::string& text) {
  // Characters are counted, not bytes, as a full-width bracket takes three bytes in UTF-8. "Fish
  // (Zen)" has 10 characters: "Fish " is kept and "(Zen)" is left for the pattern.
  const std::string kept = utf8::FirstCharacters(text, utf8::CountCharacters(text) - 5);
  // The brackets are alternatives rather than a character class, where a regex over char would
  // match the bytes of a full-width one separately. A mark shorter than five characters passes if
  // spaces fill the gap before it.
  static const std::regex kMark(" *(\\(|（).*(\\)|）)");
  return std::regex_match(text.substr(kept.size()), kMark);
}

TEST_F(TranslationsTest, EveryLanguageHasExactlyTheEnglishKeysInTheSameForm) {
  const Catalog english = Load("en");
  for (const LanguageInfo& language : Languages()) {
    Catalog catalog = Load(language.code);
    ASSERT_FALSE(catalog.empty()) << language.code;
    for (const auto& [key, original] : english) {
      SCOPED_TRACE(std::string(language.code) + ": " + key);
      // extract takes the entry out of the catalog, so whatever is left after the loop is a key
      // that English lacks.
      const auto entry = catalog.extract(key);
      if (!entry) {
        ADD_FAILURE() << "is not translated";
        continue;
      }
      EXPECT_EQ(Skeleton(entry.mapped()), Skeleton(original));
      EXPECT_TRUE(!original.ends_with("(Zen)") || EndsInModeMark(entry.mapped())) << entry.mapped();
    }
    EXPECT_THAT(catalog, testing::IsEmpty()) << language.code << " has keys that English lacks";
  }
}

TEST_F(TranslationsTest, TheFontsHaveEveryCharacter) {
  Text& label = SceneRoot().AddChild("Label").Add<Text>();
  for (const LanguageInfo& language : Languages()) {
    SetLanguage(language.code);
    for (const auto& [key, text] : Load(language.code)) {
      label.SetText(text);
      EXPECT_FALSE(label.HasMissingGlyphs()) << language.code << ": " << key;
    }
  }
  SetLanguage("en");
}

// Besides what is plainly translated, a key in a table is known by its family: "match3_...".
TEST_F(TranslationsTest, EnglishHasEveryKeyThatTheCodeSpellsOut) {
  const Catalog english = Load("en");
  const std::regex direct(R"re((?:Translate\(|Term\{)"([^"]+)"[)}])re");
  const std::regex tabled(R"re(\{"((?:ad|arcade|arena|gallery|guide|match3|pairs)_\w+)"\})re");
  int found = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(MIRT_SOURCE_DIR "/src")) {
    if (!file.is_regular_file()) continue;
    const std::string code = ReadFile(file.path()).value_or("");
    if (code.find("Term") == code.npos && code.find("Translate") == code.npos) continue;
    for (const std::regex* pattern : {&direct, &tabled}) {
      for (const std::string& key : Matches(code, *pattern, 1)) {
        EXPECT_TRUE(english.contains(key)) << key << " in " << file.path();
        ++found;
      }
    }
  }
  // Without this, patterns that no longer match anything would pass.
  EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace mirt
