/*
 * Checks the parser for translation files, the English terms and facts, and the change of
 * language. The parser is tested on plain text; the other tests run on a profile, where a missing
 * term shows up as a logged error that TakeLoggedErrors hands over. The test with German replaces
 * the asset folder, so it has to put back both the folder and the language.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "core/localization/catalog.h"
#include "core/localization/sea_facts.h"
#include "core/localization/terms.h"
#include "engine/assets/data_file.h"
#include "support/profile_test.h"

namespace mirt {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using namespace ScriptLocalization;

using LocalizationTest = ProfileTest;

TEST(CatalogTest, JoinsLinesAndSkipsWhatIsNotTranslated) {
  const Catalog catalog = ParseCatalog(R"(msgid ""
msgstr "Language: de\n"

#. A comment.
msgid "long "
"key"
msgstr ""
"Two \"lines\"\n"
"of text "

msgid "untranslated"
msgstr ""
)",
                                       "de.po");
  // One entry is left: the header has an empty key and the last entry an empty text. Strings on
  // adjacent lines are joined with nothing between them.
  EXPECT_THAT(catalog, ElementsAre(Pair("long key", "Two \"lines\"\nof text ")));
}

TEST(CatalogTest, RefusesABrokenFile) {
  // In turn: an open quote, a text without a key, a word after the closing quote, a line that is
  // no entry, and an escape cut off by the end.
  for (const char* text :
       {"msgid \"open", "msgstr \"alone\"", "msgid \"a\" b", "<<<<", "msgid \"\\"}) {
    EXPECT_THROW(ParseCatalog(text, "de.po"), DataError) << text;
  }
}

TEST_F(LocalizationTest, EnglishHasEveryTermAndFact) {
// terms.inc is expanded here to the bare accessors, so a term added there is tested without a
// change to this list.
#define MIRT_TERM(accessor, key) accessor,
  constexpr Term kTerms[] = {
#include "core/localization/terms.inc"
  };
#undef MIRT_TERM
  for (Term term : kTerms) term();
  for (int fact = 0; fact < kSeaFactCount; ++fact) SeaFact(fact);
  EXPECT_THAT(TakeLoggedErrors(), IsEmpty());

  EXPECT_EQ(Translate("no such term"), "no such term");
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("no such term")));
}

TEST_F(LocalizationTest, TermsThatAreCutOrJoinedEndAsTheirScreensNeed) {
  for (Term term : {aCall_monsters_out, aHide_fish_s_coins, aHide_fish_s_hungry_state}) {
    EXPECT_THAT(term(), EndsWith("(Zen)"));
  }
  for (Term term : {aNew_game_mode_unlocked, aNew_fish_has_been_added, zWould_you_unlock_new_scene,
                    aWould_you_like_select_more_pets, aGreat__Extra_features_have_been_unlocked,
                    aTo_go_to_the_corresponding_place__please_tap_on_t}) {
    EXPECT_THAT(term(), EndsWith(" "));
  }
}

TEST_F(LocalizationTest, AnotherLanguageIsAnnouncedOnceAndFallsBackToEnglish) {
  std::filesystem::create_directories(device.folder.Path("locale"));
  device.folder.Write("locale/de.po", "msgid \"Cancel\"\nmsgstr \"Abbrechen\"\n");
  const std::string assets = AssetPath(".");
  SetAssetFolder(device.folder.Path());
  Tracked listener;
  int changes = 0;
  LanguageChanged().Connect(listener, [&] { ++changes; });

  EXPECT_TRUE(SetLanguage("de"));
  EXPECT_FALSE(SetLanguage("de"));
  EXPECT_FALSE(SetLanguage("../de"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Cancel(), "Abbrechen");
  EXPECT_EQ(Bounus(), "Bonus");

  // The folder goes back first, so that English is set with the usual assets in place.
  SetAssetFolder(assets);
  SetLanguage("en");
  EXPECT_EQ(Cancel(), "Cancel");
}

}  // namespace
}  // namespace mirt
