/*
 * Launches the whole game by script and checks what must hold from its first frames: the privacy
 * choices and what follows from them, then the stored language, volumes and fish size. The profile
 * outlives a relaunch, so a test changes a value, launches again and looks at the result. A launch
 * comes from Relaunch, or from CloseGame and the next use of the session.
 */
#include <algorithm>
#include <cmath>

#include "core/state/cs_screen.h"
#include "core/state/gb.h"
#include "engine/audio/audio.h"
#include "engine/text/fonts.h"
#include "screens/settings/popup_privacy_options.h"
#include "support/play_test.h"

namespace mirt {
namespace {

class PrivacyTest : public PlayTest {
 protected:
  // Leaves the age popup open with the privacy options still behind it, so a test that accepts the
  // age has to accept the options as well.
  void OpenAgeFromPrivacy() {
    Play("start menu\nwait 3");
    PopupPrivacyOptions::Open(false);
    Play("wait-press ButtonAge\nwait 1");
  }

  // By the slider's ends, on the default screen.
  void DragAgeTo(int x) { Play(fmt::format("drag 640 420 {} 420 0.2", x)); }
};

TEST_F(PrivacyTest, AChildStartsWithoutAnalyticsOrPersonalisedAds) {
  // A new profile is asked for its language, then its age, then its privacy options, and the
  // script has to answer in that order.
  Play("wait-press PopupLanguage/ButtonOk\nwait 1");
  DragAgeTo(400);
  Play(R"(expect GB.age < 18
          press PopupAge/ButtonOk
          wait 1
          expect save.ksPrivacyAllowAnalytics false
          press ToggleAdsPersonalization
          press PopupPrivacyOptions/ButtonOk
          until MainMenu
          expect save.ksPrivacyAdsPersonalization false
          expect GB.optionPrivacy_SharePersonalData true
          expect services has {"action":"child-directed","detail":"true"})");
}

TEST_F(PrivacyTest, CancellingTheAgeChangesNothing) {
  OpenAgeFromPrivacy();
  DragAgeTo(1200);
  // The slider writes GB.age while it is dragged, so the age is above 60 before anything is
  // accepted, and Escape has to put 30 back.
  Play(R"(expect text.TextAge "60+"
          expect GB.age > 60
          key Escape
          until-gone PopupAge
          expect GB.age 30
          expect GB.optionPrivacyDidChange false)");
}

TEST_F(PrivacyTest, BecomingAChildDeletesTheAnalytics) {
  OpenAgeFromPrivacy();
  DragAgeTo(400);
  Play(R"(press PopupAge/ButtonOk
          until-gone PopupAge
          press PopupPrivacyOptions/ButtonOk
          expect cloud.ksPrivacyAllowAnalytics false
          expect services has {"service":"analytics","action":"delete"}
          expect-within 1 services has {"service":"cloud","action":"upload"})");
}

TEST_F(PrivacyTest, TheConsentFormWaitsForItsAnswerAndIsAskedOnce) {
  WriteSettings(R"({"asksForConsent":true})");
  Play("start menu");
  GetSession().Relaunch();
  // Unanswered, the form must hold the launch on the splash scene, even after a wait of 60.
  Play(R"(until ConsentForm
          wait 60
          expect scene "Splash"
          press ButtonRefuse
          until MainMenu)");
  // This launch has no form to answer on its way to the menu. From here the form opens only by its
  // button, which must be pressable again once the form has gone.
  GetSession().Relaunch();
  Play("until MainMenu 5\nwait 3");
  PopupPrivacyOptions::Open(false);
  Play("wait-press ButtonConsentForm\nwait-press ButtonConsent\nuntil-gone ConsentForm");
  Play("step 2\nexpect pressable.ButtonConsentForm true");
}

class LaunchTest : public PlayTest {
 protected:
  // The loudest sample of the mix over a launch's first half second, heard frame by frame.
  float LoudestIntro() {
    constexpr int kFrames = 30;
    CloseGame();
    EXPECT_TRUE(audio::OpenLoopbackDevice());
    GetSession();  // Its first frame starts the intro.
    float peak = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      // Rendered before the step, so that the sound of the launch's first frame is heard too. Each
      // turn takes a sixtieth of a second, and 30 of them make the half second.
      for (const float sample : audio::RenderLoopback(audio::kLoopbackRate / 60))
        peak = std::max(peak, std::abs(sample));
      GetSession().Step();
    }
    return peak;
  }
};

TEST_F(LaunchTest, TheLanguageAndTheVolumesHoldFromTheSplashOn) {
  Play(R"(wait-press Button_ja
          press PopupLanguage/ButtonOk
          wait-press SliderAge
          wait-press PopupAge/ButtonOk
          wait-press PopupPrivacyOptions/ButtonOk
          set save.ksSettingSoundDetail 0.0)");
  // Just after the relaunch the language is still "en"; the stored one and the silence must be
  // there five steps later.
  GetSession().Relaunch();
  EXPECT_EQ(TextLanguage(), "en");
  Play("step 5");
  EXPECT_EQ(TextLanguage(), "ja");
  EXPECT_EQ(GroupGain(AudioGroup::Effects), 0);
}

TEST_F(LaunchTest, AMutedPlayerHearsNothingFromTheFirstFrame) {
  EXPECT_GT(LoudestIntro(), 0.05f) << "a first launch plays the intro at its default level";
  Play("start menu\nset save.ksSettingSoundDetail 0.0");
  EXPECT_EQ(LoudestIntro(), 0);
  Play("set save.ksSettingSoundDetail 0.5");
  EXPECT_GT(LoudestIntro(), 0.02f);
}

TEST_F(LaunchTest, FishAreSmallerOnlyOnASquareScreen) {
  // The height stays 1000, so 1600 is a ratio of 1.6 and gets 0.8 of the usual scale: 0.68 * 0.8 =
  // 0.544. The repeated case fails if a launch shrinks what the last one left, to 0.4352, and 1700
  // fails if the full scale does not come back.
  const std::pair<float, float> cases[] = {{1600, 0.544f}, {1600, 0.544f}, {1700, 0.68f}};
  for (const auto& [width, scale] : cases) {
    options.game.engine.screenSize = {width, 1000};
    Play("step");
    EXPECT_FLOAT_EQ(CS::SCALE_FISH_DEFAULT, scale) << width;
    CloseGame();
  }
}

}  // namespace
}  // namespace mirt
