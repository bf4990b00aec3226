/*
 * Checks the panels that stand in for advertisements, consent, sharing and leaderboards. The
 * fixture is itself the Panels that the platform shows them on, so a request hands it a panel
 * object, and the test plays the user by advancing, answering or destroying that object. What the
 * user did is noted by callbacks as words in one string, which NextFrame delivers after a Poll. A
 * restarted platform needs SetPanels again before it can show anything here.
 */
#include "platform/panels.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "support/test_platform.h"

namespace mirt::platform {
namespace {

// Being Tracked as well, the fixture is the owner of the callbacks it hands out. The Show
// overrides take ownership of the panel, so resetting card, form or sheet is how a test closes it.
class PanelsTest : public testing::Test, public Panels, public Tracked {
 protected:
  PanelsTest() { device->SetPanels(this); }

  void ShowAdCard(std::unique_ptr<AdCard> shown) override { card = std::move(shown); }
  void ShowConsentForm(std::unique_ptr<ConsentForm> shown) override { form = std::move(shown); }
  void ShowShareSheet(std::unique_ptr<ShareSheet> shown) override { sheet = std::move(shown); }
  void ShowLeaderboards(std::vector<Leaderboard> shown) override { boards = std::move(shown); }

  void ShowAd(AdKind kind) {
    const auto end = [this](AdEnd how) { heard_ += how == AdEnd::Closed ? "closed;" : "failed;"; };
    device->GetAdvertising().Load(kind, "");
    device->GetAdvertising().Show(kind, {.opened = {*this, [this] { heard_ += "opened;"; }},
                                         .rewarded = {*this, [this] { heard_ += "rewarded;"; }},
                                         .ended = {*this, end}});
  }

  void Share(ShareContent content) {
    const auto end = [this](ShareResult result) {
      heard_ += result == ShareResult::Done ? "done;" : "cancelled;";
    };
    device->GetSharing().Share(std::move(content), {*this, end});
  }

  // An empty error text means success, and this turns it into "ok;" so that several outcomes can
  // be compared as one string.
  Callback<const std::string&> Outcome() {
    return {*this,
            [this](const std::string& error) { heard_ += error.empty() ? "ok;" : "error;"; }};
  }

  // The answers of the next frame. None may have come before it.
  std::string NextFrame() {
    // The string must still be empty here, which proves that answers wait for Poll and do not
    // arrive inside the call that caused them. Exchanging it afterwards lets the next frame start
    // from nothing.
    EXPECT_EQ(heard_, "");
    device->Poll();
    return std::exchange(heard_, {});
  }

  // Declared before the panels and so destroyed after them: a card or sheet still open when a test
  // ends goes while the platform exists.
  TestPlatform device;
  std::unique_ptr<AdCard> card;
  std::unique_ptr<ConsentForm> form;
  std::unique_ptr<ShareSheet> sheet;
  std::vector<Leaderboard> boards;

 private:
  std::string heard_;
};

TEST_F(PanelsTest, ARewardedCardPaysOnceAndOnlyAtTheEnd) {
  ShowAd(AdKind::Rewarded);
  EXPECT_EQ(card->SecondsLeft(), 5);
  EXPECT_FALSE(device->GetAdvertising().IsReady(AdKind::Rewarded));
  card->Advance(4.9f);
  // The 0.1 seconds left are shown as 1, rounded up, so the card does not show 0 before its time
  // is over. Closing it now pays nothing.
  EXPECT_EQ(card->SecondsLeft(), 1);
  card.reset();
  EXPECT_EQ(NextFrame(), "opened;closed;");

  ShowAd(AdKind::Rewarded);
  // Nine seconds run well past the five of the card, and the reward still comes once. The card
  // stays open, which is why the interstitial below fails.
  for (int second = 0; second < 9; ++second) card->Advance(1);
  EXPECT_EQ(NextFrame(), "opened;rewarded;");
  ShowAd(AdKind::Interstitial);
  EXPECT_EQ(NextFrame(), "failed;");
  card.reset();
  EXPECT_EQ(NextFrame(), "closed;");
}

TEST_F(PanelsTest, AScriptDecidesHowAdvertisementsGo) {
  const std::tuple<AdScript, AdKind, const char*> cases[] = {
      {AdScript::Reward, AdKind::Rewarded, "opened;rewarded;closed;"},
      {AdScript::Reward, AdKind::Interstitial, "opened;closed;"},
      {AdScript::Close, AdKind::Rewarded, "opened;closed;"},
      {AdScript::Fail, AdKind::Rewarded, "failed;"},
      {AdScript::None, AdKind::Rewarded, "failed;"},
  };
  for (const auto& [script, kind, events] : cases) {
    device->GetOutside().ads = script;
    device->GetAdvertising().Load(kind, "");
    // Fail and None both end in "failed;", but differ here: with Fail an advertisement is ready
    // and its showing goes wrong, with None there is nothing to show.
    EXPECT_EQ(device->GetAdvertising().IsReady(kind), script != AdScript::None);
    ShowAd(kind);
    EXPECT_EQ(NextFrame(), events);
    EXPECT_EQ(card, nullptr);
  }
}

TEST_F(PanelsTest, ConsentIsAskedOnlyWhereTheSettingsWantItAndUntilItIsAnswered) {
  device->GetConsent().ShowFormIfRequired(Outcome());
  device->GetConsent().ShowForm(Outcome());
  EXPECT_EQ(NextFrame(), "ok;error;");

  device.RestartWithSettings(R"({"asksForConsent": true})");
  device->SetPanels(this);
  device->GetConsent().ShowFormIfRequired(Outcome());
  // The outcome stays open while the form does. Refusing counts as "ok;", since the error text
  // tells whether asking worked and not what was answered.
  EXPECT_EQ(NextFrame(), "");
  form->Answer(false);
  form.reset();
  EXPECT_EQ(NextFrame(), "ok;");

  device.Restart();
  EXPECT_EQ(device->GetConsent().Status(), ConsentStatus::Refused);
  device->GetConsent().Reset();
  EXPECT_EQ(device->GetConsent().Status(), ConsentStatus::Required);
}

TEST_F(PanelsTest, SharingIsDoneOnlyWhenSomethingWasCopiedOrSaved) {
  Share({.text = "Level 3"});
  EXPECT_EQ(sheet->SavePicture(), "");
  sheet.reset();
  EXPECT_EQ(NextFrame(), "cancelled;");

  Share({.text = "Level 3"});
  EXPECT_TRUE(sheet->CopyText());
  sheet.reset();
  EXPECT_EQ(NextFrame(), "done;");

  Share({.png = "picture"});
  const std::string path = sheet->SavePicture();
  EXPECT_EQ(ReadFile(path), "picture");
  // A second save gets a path of its own, so the first picture is not overwritten.
  EXPECT_NE(sheet->SavePicture(), path);
  sheet.reset();
  EXPECT_EQ(NextFrame(), "done;");
}

TEST_F(PanelsTest, PanelsMayOutliveThePlatform) {
  ShowAd(AdKind::Rewarded);
  Share({.text = "Level 3"});
  device.Restart();
  // Nine seconds would earn the reward, but the platform that showed the card is gone. Both panels
  // must take this quietly and leave nothing for the new platform to answer.
  card->Advance(9);
  card.reset();
  sheet.reset();
  EXPECT_EQ(NextFrame(), "");
}

TEST_F(PanelsTest, LeaderboardsRankEachPlayersBestAlsoOneMadeOffline) {
  TestPlatform other(device.folder.Path("cloud"));
  std::string submitted;
  const Callback<const std::string&> noteSubmitted{
      *this, [&](const std::string& error) { submitted += error.empty() ? "ok;" : "error;"; }};
  // The other device shares this one's cloud folder. Restarting it for Cy closes Bo's game, and
  // the Close below closes Cy's, so both scores are published by then.
  for (const auto& [name, score] : {std::pair{"Bo", 70}, {"Cy", 90}}) {
    other.RestartWithSettings(fmt::format(R"({{"playerName": "{}"}})", name));
    other->GetGameService().SignIn({});
    other->GetGameService().SubmitScore("rush", score, noteSubmitted);
  }
  // Each score was submitted as its game closed, which publishes and answers it first.
  other.Close();
  EXPECT_EQ(submitted, "ok;ok;");
  EXPECT_EQ(ReadFile(device.folder.Path("cloud/scores-Cy.json")), R"({"$player":"Cy","rush":90})");
  device.folder.Write("cloud/scores-damaged.json", "{\"$pla");
  device.RestartWithSettings(R"({"playerName": "Ann"})");
  device->SetPanels(this);
  GameService& service = device->GetGameService();
  service.SignIn(Outcome());
  device->GetOutside().isNetworkOn = false;
  // The network counts at the moment of submitting: it is on again before Poll, and this call
  // still answers with an error. The 90 is kept all the same, and the later 10 does not replace
  // it.
  service.SubmitScore("rush", 90, Outcome());
  device->GetOutside().isNetworkOn = true;
  service.SubmitScore("rush", 10, Outcome());
  EXPECT_EQ(NextFrame(), "ok;error;ok;");

  service.ShowLeaderboards({{.id = "rush"}, {.id = "pairs"}});
  EXPECT_EQ(NextFrame(), "");
  std::string table;
  for (const LeaderboardRow& row : boards.at(0).rows) {
    table +=
        fmt::format("{} {}{} {};", row.rank, row.player, row.isLocalPlayer ? "*" : "", row.score);
  }
  // Equal scores share rank 1 and the next player is third, not second. The damaged score file
  // adds no row and does not spoil the others.
  EXPECT_EQ(table, "1 Ann* 90;1 Cy 90;3 Bo 70;");
  EXPECT_TRUE(boards.at(1).rows.empty());
}

}  // namespace
}  // namespace mirt::platform
