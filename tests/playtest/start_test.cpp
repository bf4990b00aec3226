/*
 * Checks that the scripted `start` command leaves the game as a player's own presses would. The
 * tests play script lines through the session, then read the GB state or the list of requests made
 * to the platform's services. Two of them reach the same place both ways and compare the results;
 * the others look at what must not happen twice, such as loading advertisements or beginning a
 * day.
 */
#include <algorithm>
#include <filesystem>
#include <vector>

#include <fmt/core.h>

#include "core/state/gb.h"
#include "support/loopback_server.h"
#include "support/play_test.h"
#include "tank/entities/entity.h"
#include "tank/entities/fish.h"

namespace mirt {
namespace {

constexpr std::string_view kAdsLoaded = R"(expect services has {"service":"ads","action":"load"})";
constexpr std::string_view kReminder =
    R"(expect services has {"action":"schedule","detail":"id_Noti1"})";

class StartTest : public PlayTest {};

// Reached by the presses of a first launch or by `start`, the menu is the same.
TEST_F(StartTest, AStartDoesWhatTheFirstLaunchDoesOnItsWay) {
  LoopbackServer server;
  server.Serve("/no-ads",
               R"({"appName":"Remote","isOnAdsInterstitial":false,"isOnAdsRewarded":false})");
  server.Start();
  WriteSettings(fmt::format(R"({{"remoteConfigLinks":["{}"]}})", server.Link("/no-ads")));
  constexpr std::string_view kPresses = R"(wait-press PopupLanguage/ButtonOk
                                           wait-press SliderAge
                                           wait-press PopupAge/ButtonOk
                                           wait-press PopupPrivacyOptions/ButtonOk
                                           until MainMenu)";
  for (const std::string_view way : {kPresses, std::string_view("start menu")}) {
    Play(way);
    EXPECT_FALSE(GB.IS_ON_ADS_REWARDED) << way;
    // The served settings turn both kinds of advertisement off, so this expectation has to fail,
    // and a failed one answers with an error.
    EXPECT_NE(GetSession().Run(kAdsLoaded).Find("error"), nullptr) << way;
    Play(kReminder);
    CloseGame();
    // Only settings.json stays, because it holds the link to the server. With the other data gone,
    // the next way is a first launch again.
    for (const auto& entry : std::filesystem::directory_iterator(options.game.platform.dataDir)) {
      if (entry.path().filename() != "settings.json") std::filesystem::remove_all(entry);
    }
  }
}

// However late in the splash it comes.
TEST_F(StartTest, AStartStartsAdvertisingOnce) {
  Play("start menu");
  GetSession().Relaunch();
  // substr(7) cuts off `expect ` and leaves `services has ...` for expect-within. The load is
  // awaited first, so that `start menu` comes when advertising has already begun.
  Play(fmt::format("expect-within 10 {}\n start menu", kAdsLoaded.substr(7)));
  const json::Node requests = *Play("get services").Find("value");
  const auto isLoad = [](const json::Node& request) {
    return platform::As<std::string>(request.Find("action")->Scalar()) == "load";
  };
  EXPECT_EQ(std::ranges::count_if(requests.children, isLoad), 2);
}

// With no choice of pets, the level selector takes every pet, the newest first.
TEST_F(StartTest, AnAdventureLevelHasThePetsThatTheLevelSelectorGivesIt) {
  const auto pets = [] {
    std::vector<E_PetId> kinds;
    for (const auto& record : GB.petAdventure) kinds.push_back(record->petId);
    return kinds;
  };
  for (const int level : {4, 6}) {
    Play(fmt::format(R"(start menu {0}
                        wait-press ButtonAdventure
                        wait-press Level1-{0}
                        until GameMirt)",
                     level));
    // The ids are copied out, because the next start changes GB.petAdventure.
    const std::vector<E_PetId> pressed = pets();
    Play(fmt::format("start adventure {}", level));
    EXPECT_EQ(pets(), pressed) << level;
    // With a single pet, the comparison above would say nothing about the order.
    EXPECT_GT(pressed.size(), 1u);
  }
}

// The menu renews the day on the way to a Zen tank, so that its first frame finds none to begin.
TEST_F(StartTest, AZenTankIsEnteredOnTheDayThatTheMenuHasSeen) {
  Play("start zen\n wait 1");
  Fish& goldie = *GB.fishCurrent_All.front()->fishComp;
  // After this the count is 1, and it has to stay 1 both in the menu and back in the tank.
  goldie.EatVTTank();
  Play(R"(wait-press Slot7
          until MainMenu
          expect GB.fishVTTank.0.0.timesFedPerDay.0 1
          start zen
          wait 1
          expect GB.fishVTTank.0.0.timesFedPerDay.0 1)");
  Play(kAdsLoaded);
}

}  // namespace
}  // namespace mirt
