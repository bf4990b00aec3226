#include <fmt/core.h>

#include "core/state/gb.h"
#include "engine/scene/scene.h"
#include "engine/ui/toggle.h"
#include "screens/settings/popup_privacy_options.h"
#include "support/play_test.h"

namespace mirt {
namespace {

using PrivacyTest = PlayTest;

// The age was given from the privacy options themselves, whose switches went on showing what had
// held before it until the popup was opened again.
TEST_F(PrivacyTest, TheSwitchesShowWhatHoldsAsSoonAsTheAgeChanges) {
  Play(R"(start menu 10
          set GB.age 30
          wait-press ButtonSettings
          wait-press ButtonPrivacy
          until PopupPrivacyOptions
          wait 1)");
  const PopupPrivacyOptions& privacy = *FindInScene<PopupPrivacyOptions>();
  const ui::Toggle* guarded[] = {&*privacy.toggleAdsPersonalization,
                                 &*privacy.toggleAllowAnalytics};
  const auto expectGuarded = [&](bool isOn, bool canSwitch) {
    for (const ui::Toggle* toggle : guarded) {
      EXPECT_EQ(toggle->IsOn(), isOn) << toggle->Object().Name();
      EXPECT_EQ(toggle->IsInteractable(), canSwitch) << toggle->Object().Name();
    }
  };
  expectGuarded(true, true);

  const auto giveAge = [this](int age) {
    Play(fmt::format(R"(wait-press PopupPrivacyOptions/ButtonAge
                        until PopupAge
                        wait 1
                        set GB.age {}
                        wait-press PopupAge/ButtonOk
                        until-gone PopupAge)",
                     age));
  };
  giveAge(15);
  Play(R"(expect text.PopupPrivacyOptions/TextDetail has "18"
          expect save.ksPrivacyAdsPersonalization false
          expect save.ksPrivacyAllowAnalytics false)");
  expectGuarded(false, false);
  EXPECT_TRUE(privacy.toggleSharePersonalData->IsOn());

  // Grown up again, the player may switch them back on.
  giveAge(20);
  Play(R"(press ToggleAdsPersonalization
          expect GB.optionPrivacy_AdsPersonalization true)");
  EXPECT_TRUE(privacy.toggleAllowAnalytics->IsInteractable());
}

}  // namespace
}  // namespace mirt
