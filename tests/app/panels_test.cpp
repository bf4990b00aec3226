/*
 * Opens the panels for advertisements, sharing and leaderboards and presses their buttons by
 * script. Callbacks add a word each to one string, so a single comparison tells which of them ran,
 * how often and in what order.
 */
#include "core/services/leaderboards.h"
#include "core/services/manager_ads.h"
#include "engine/assets/bitmap.h"
#include "engine/time/clock.h"
#include "platform/platform.h"
#include "platform/sharing.h"
#include "support/play_test.h"

namespace mirt {
namespace {

class PanelsTest : public PlayTest, public Tracked {
 protected:
  PanelsTest() { Play("start menu"); }

  Action Note(std::string event) {
    return {*this, [this, event] { events += event + ' '; }};
  }

  void Share(std::string png) {
    const auto note = [this](platform::ShareResult result) {
      events += result == platform::ShareResult::Done ? "done " : "cancelled ";
    };
    platform::Services().GetSharing().Share({.text = "<b>Hi", .png = std::move(png)},
                                            {*this, note});
  }

  std::string events;
};

TEST_F(PanelsTest, AnAdvertisementPaysOnlyAfterItsCountDownAlsoInAPause) {
  // With the game's time stopped, the count down must still run on.
  SetTimeScale(0);
  ManagerAds::ShowAdRewarded(Note("paid"), Note("unpaid"));
  // Closed after 4.8 the advertisement is not yet earned and pays nothing; after 6, below, it is,
  // and then even leaving by Escape pays.
  Play("wait 4.8\npress AdCard/ButtonClose\nwait 2");
  EXPECT_EQ(events, "unpaid ");

  ManagerAds::ShowAdRewarded(Note("paid"), Note("unpaid"));
  Play("wait 6\nexpect shows.Earned true\nkey Escape\nwait 1");
  ManagerAds::ShowAdInterstitial(Note("next"));
  Play("wait-press AdCard/ButtonClose\nwait 1\nexpect shows.PlatformPanel false");
  EXPECT_EQ(events, "unpaid paid next ");
}

TEST_F(PanelsTest, SharingIsDoneOnceSomethingWasCopiedOrSaved) {
  // Without a picture there is nothing to save, and the tag in the text must be shown as typed.
  Share({});
  Play("wait 1\nexpect shows.ButtonSave false\nexpect text.Preview/Text \"<b>Hi\"");
  Play("press ButtonCancel\nwait 1");
  Share(EncodePng(Bitmap(16, 9)));
  // Escape after a save still reports done, because the picture has been saved by then.
  Play("wait-press ButtonSave\nexpect text.Status has \"picture-1.png\"\nkey Escape\nwait 1");
  EXPECT_EQ(events, "cancelled done ");
}

TEST_F(PanelsTest, LeaderboardsAreLeafedThroughInACircle) {
  UtilsMirt::SubmitScoreToLeaderboard(CS::LEADERBOARD_ID_ONET, 4200);
  UtilsMirt::ShowLeaderBoardsAll();
  // The board that opens first is empty. One step back from it comes the board with the submitted
  // score, and one step forward returns to the first, which has no row of the player's own.
  Play(R"(wait 1
          expect shows.Empty true
          press ButtonPrevious
          step
          expect text.OwnRow/Score "4200"
          press ButtonNext
          step
          expect shows.OwnRow false)");
}

}  // namespace
}  // namespace mirt
