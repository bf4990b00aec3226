/*
 * Plays the main menu and the screens reached from it: level selector, gift, cup, share sheet and
 * links. Most steps are script lines that press buttons by name and wait for screens to come or
 * go, while state that would take long play to reach, such as a finished last level, is set
 * directly in GB. Where a script line cannot express a check, the test reads the scene objects or
 * their boxes on the screen instead.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/state/cs_services.h"
#include "core/state/id_names.h"
#include "core/ui/placing.h"
#include "screens/menu/level_selector.h"
#include "screens/menu/main_menu.h"
#include "screens/menu/panel_more_game.h"
#include "screens/menu/support_mail.h"
#include "support/play_test.h"

namespace mirt {
namespace {

using testing::HasSubstr;

class MenuTest : public PlayTest {
 protected:
  void OpenSelector(int level) {
    Play(fmt::format("start menu {}\nwait-press ButtonAdventure\nuntil LevelSelector\nwait 1",
                     level));
  }
};

TEST_F(MenuTest, TheBarsReturnToTheirPlacesHoweverTheirMovesOverlap) {
  Play("start menu 12\nwait 2");
  const SceneObject& bar = *MainMenu::instance->Object().Find("BarButtonsExtra");
  // Taken after the opening moves have had two seconds to end, as every later position is measured
  // against it.
  const Vec2 home = bar.Position();
  // The pauses cut the moves off at different points, from a single frame to 0.39 seconds. A bar
  // that took its position in mid-move for its home would end up displaced.
  for (const char* pause : {"step 1", "wait 0.2", "wait 0.39"}) {
    MainMenu::instance->HideMainGui();
    Play(pause);
    MainMenu::instance->ShowMainGui();
    Play(pause);
  }
  Play("wait 1");
  EXPECT_TRUE(bar.IsActive());
  EXPECT_LT(Distance(bar.Position(), home), 0.001f);

  // Nor does the guide speak once she has left.
  MainMenu::instance->ShowMainGui();
  // Hiding follows showing with no frame between, so whatever the showing has scheduled must be
  // dropped; two seconds give it time to appear if it was not.
  MainMenu::instance->HideMainGui();
  Play("wait 2\nexpect shows.DialogBubble false\nexpect shows.ButtonAdventure false");
}

TEST_F(MenuTest, TheGiftPaysOnlyForAWatchedAdvertisementAndThenIsGone) {
  // Closing the advertisement early pays 0 and watching it pays 100, but the button has to be gone
  // after either.
  for (const auto& [ending, diamonds] : {std::pair{"close", 0}, {"reward", 100}}) {
    Play(fmt::format(R"(start menu 5
                        ads {}
                        wait-press ButtonGiftAds
                        wait-press PopupAlert/ButtonOk
                        wait 7
                        expect shows.ButtonGiftAds false
                        expect GB.moneyYellow {})",
                     ending, diamonds));
  }
  Play("expect save.ksShopMoneyButtonAds_TimesSeen 1");
}

TEST_F(MenuTest, OnlyCancelGivesUpASavedRun) {
  Play("start adventure 3\nwait 5");
  CloseGame();
  // The relaunched menu finds the saved run and asks about it. Escape only closes the question and
  // keeps the run; Cancel discards it and goes on to the selector.
  Play(R"(until MainMenu
          set GB.launchTimes 1
          wait 1.5
          press ButtonAdventure
          wait 1
          key Escape
          until-gone PopupAlert
          expect save.ksIsAvailableGameSavedAdventure true
          press ButtonAdventure
          wait-press PopupAlert/ButtonCancel
          until LevelSelector
          expect save.ksIsAvailableGameSavedAdventure false)");
}

TEST_F(MenuTest, TheCupComesByItselfAfterTheLastLevelAndGivesTheMenuBack) {
  OpenSelector(45);
  // The flag is set while the selector is still open, so that it is the return to the menu that
  // brings the cup.
  Play(R"(set GB.SAVED_LEVELS.45.stars 1
          set GB.willShowCupInMainMenu true
          press ButtonBack
          until PopupCup/Panel/Content
          expect shows.ButtonAdventure false
          press PopupCup/ButtonClose
          until-gone PopupCup
          expect pressable.ButtonCup true
          expect GB.willShowCupInMainMenu false)");
}

TEST_F(MenuTest, NoScreenOpensByItselfOverOneThatThePlayerOpened) {
  OpenSelector(45);
  Play(R"(set GB.willShowCupInMainMenu true
          press ButtonBack
          wait-press ButtonSettings
          wait 3
          expect shows.PopupCup false)");
}

TEST_F(MenuTest, OnlyTheSecondQuitFromAPauseBringsAnInterstitial) {
  for (const int pauses : {0, 1, 2}) {
    // The count is set to what came before this quit: 0 makes it the first, 1 the second and 2 the
    // third, and only 1 expects the card.
    Play(fmt::format(R"(start adventure 5
                        set GB.pausesMirt {}
                        press ButtonPause
                        wait-press StagePause/ButtonQuit
                        until LevelSelector
                        wait 1
                        expect shows.AdCard {})",
                     pauses, pauses == 1));
  }
}

TEST_F(MenuTest, RapidPressesTurnOnePageAndEveryBossHasItsCard) {
  OpenSelector(2);
  // The second press comes while the page is still turning and has to be ignored, or the title
  // would be past "Scene 2". The press to the left goes back, so that the search for bosses begins
  // at the first page.
  Play(R"(press ButtonRight
          press ButtonRight
          wait 1
          expect text.Title/Text "Scene 2"
          press ButtonLeft
          wait 1)");
  for (const E_BossId boss : kAllBosses) {
    const std::string button = fmt::format("ButtonBoss{}", NameOf(boss));
    const auto isOnPage = [&](const auto& page) {
      return page->IsActive() && page->Find("Map/" + button);
    };
    // At most one page is turned for each boss, so kAllBosses has to follow the order of the
    // pages, with no page between that lacks a boss.
    if (std::ranges::none_of(LevelSelector::instance->levels, isOnPage))
      Play("press ButtonRight\nwait 1");
    // Long enough for its attack.
    Play("press " + button + "\nwait 6\npress PopupInfoBoss/ButtonOk\nuntil-gone PopupInfoBoss");
  }
}

// The Facebook composer takes no text, and its picture used to keep to the left half of the sheet.
TEST_F(MenuTest, TheShareSheetSetsItsPictureBesideItsTextOrAloneInTheMiddle) {
  for (const bool hasText : {true, false}) {
    SCOPED_TRACE(hasText ? "with text" : "picture alone");
    OpenSelector(8);
    Play(fmt::format(
        "wait-press ButtonOfferBoost\nwait-press PopupAlert/{}\nuntil ShareSheet\nwait 1",
        hasText ? "ButtonOk" : "ButtonCancel"));
    const Box preview = ScreenBoxOf("ShareSheet/Preview");
    const Box picture = ScreenBoxOf("ShareSheet/Preview/Picture");
    // The picture must fill over four fifths of the height: in a preview 500 high, more than 400.
    EXPECT_GT(picture.Size().y, 0.8f * preview.Size().y);
    if (hasText) {
      EXPECT_GT(ScreenBoxOf("ShareSheet/Preview/Text").min.x, picture.max.x);
    } else {
      EXPECT_NEAR(picture.Centre().x, preview.Centre().x, 1);
      EXPECT_NEAR(picture.Centre().y, preview.Centre().y, 1);
    }
  }
}

TEST_F(MenuTest, LinksComeFromTheSettingsAndAreEscaped) {
  WriteSettings(R"({"supportEmail": "help@example.org", "storePackageId": "org.example.mirt",
                    "otherGameLinks": ["https://example.org/one", "https://example.org/two"]})");
  Play("start menu 5\nexpect shows.ButtonRate true");
  // Unescaped, this name would end the subject at "&" and add a bcc field to the mail. Escaped,
  // "&" becomes %26, "=" becomes %3D and the space %20.
  CS::APP_NAME = "A&bcc=x y";
  EXPECT_THAT(SupportMailLink(),
              HasSubstr("mailto:help@example.org?subject=Game%20Support%20--%20A%26bcc%3Dx%20y"));

  // The settings hold two links, so the third button stays hidden and the second opens the second
  // link.
  UtilsMirt::ShowPopupTemplate(BuildPanelMoreGame, nullptr, Placement{});
  Play(R"(expect shows.ButtonGame3 false
          wait-press ButtonGame2
          expect services has {"detail":"https://example.org/two"})");
}

}  // namespace
}  // namespace mirt
