/*
 * Runs advertisements, analytics and review requests against a scripted platform and checks what
 * the caller, the player and the request log get to see. Callbacks append words to one string, so
 * a single comparison covers which of them ran, how often and in what order.
 */
#include "core/audio/manager_sound.h"
#include "core/audio/sound.h"
#include "core/services/analytics.h"
#include "core/services/manager_ads.h"
#include "core/services/recommend.h"
#include "platform/request_log.h"
#include "support/stage_test.h"

namespace mirt {
namespace {

using platform::AdScript;
using ServicesTest = StageTest;

auto RequestsOf(std::string_view service) {
  return std::ranges::count(platform::Services().GetRequests().All(), service,
                            &platform::Request::service);
}

TEST_F(ServicesTest, EveryAdvertisementAnswersItsCallerOnceAndTheMusicGoesOn) {
  Component& owner = MakeOwner();
  PlayMusic(acMusic_Mirt_Menu);
  ManagerAds::InitAds();
  const std::pair<AdScript, std::string> cases[] = {{AdScript::Reward, "paid next"},
                                                    {AdScript::Close, "missed next"},
                                                    {AdScript::Fail, "missed next"},
                                                    {AdScript::None, "next"}};
  for (const auto& [script, expected] : cases) {
    platform::Services().GetOutside().ads = script;
    std::string heard;
    const bool isShown = ManagerAds::ShowAdRewarded({owner, [&] { heard += "paid "; }},
                                                    {owner, [&] { heard += "missed "; }});
    Step(3);
    // The interstitial's callback runs whatever the script, so a caller can hang its next step on
    // it. The rewarded call is different: under AdScript::None neither of its callbacks is heard.
    EXPECT_EQ(ManagerAds::ShowAdInterstitial({owner, [&] { heard += "next"; }}), isShown);
    Step(3);
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(GB.toastGameplay->IsActive(), !isShown);
    EXPECT_TRUE(ManagerSound::Instance().MusicSource().IsPlaying());
  }

  // The script is still None from the last case. In this mode the player gets a popup, and empty
  // callbacks are accepted.
  GB.modeGame = E_Mode::Onet;
  ManagerAds::ShowAdRewarded({});
  EXPECT_TRUE(Find("PopupAlert"));
}

TEST(AdCadenceTest, BeginsAtItsStartAndThenKeepsItsStep) {
  // With start 3 and step 4 the due wins are 3, 4 and 8: the start, then multiples of the step,
  // not 3 + 4 = 7. A step of -1 makes each win from 3 on due, and 0 only the start.
  const std::pair<int, std::string> cases[] = {{4, "348"}, {-1, "3456789"}, {0, "3"}};
  for (const auto& [step, expected] : cases) {
    std::string due;
    for (int wins = 0; wins < 10; ++wins) {
      if (ManagerAds::IsInterstitialDue(wins, 3, step)) due += std::to_string(wins);
    }
    EXPECT_EQ(due, expected);
  }
}

TEST_F(ServicesTest, AnalyticsNeedThePlayersLeave) {
  ManagerAds::InitAds();
  const auto before = RequestsOf("analytics");
  UtilsMirt::Analytic("zTest_Allowed", 1);
  GB.optionPrivacy_AllowAnalytics = false;
  UtilsMirt::Analytic("zTest_Refused", "value");
  EXPECT_EQ(RequestsOf("analytics"), before + 1);
}

TEST_F(ServicesTest, AReviewIsRequestedElevenTimesInAll) {
  for (int i = 0; i < 11; ++i) EXPECT_TRUE(UtilsMirt::RateApp());
  // Zeroed in memory only; LoadVars brings the saved count back, so the limit also holds after a
  // restart.
  GB.didAskToRate = 0;
  LoadVars();
  EXPECT_FALSE(UtilsMirt::RateApp());
}

}  // namespace
}  // namespace mirt
