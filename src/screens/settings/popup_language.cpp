/*
 * Lets the player choose a language, which takes effect at the press of a flag, and runs the
 * opener's callback on OK. On a first launch this popup slides in and starts a chain: its callback
 * schedules the daily reminder and opens the age popup, which leads on to the privacy popup.
 */
#include "screens/settings/popup_language.h"

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/services/analytics.h"
#include "core/startup/first_launch.h"
#include "core/startup/profile_loading.h"
#include "core/state/cs_services.h"
#include "core/state/gb.h"
#include "core/ui/placing.h"
#include "engine/base/log.h"
#include "kit/controls.h"
#include "kit/popup.h"
#include "platform/notifications.h"
#include "platform/platform.h"
#include "screens/settings/popup_age.h"

namespace mirt {
namespace {

constexpr float kSlideDelay = 0.3f;
constexpr float kSlideSeconds = 0.4f;

void GoOnToAge() {
  // Comes after the choice of language because the reminder's text is fixed when it is scheduled.
  if (GB.didAllowNotification) ScheduleDailyReminder();
  PopupAge::Open(true);
}

}  // namespace

void ScheduleDailyReminder() {
  const platform::Notification reminder{
      .id = "id_Noti1",
      .title = CS::APP_NAME,
      .text = "❤ " + ScriptLocalization::aGoldies_miss_you() + " ❤",
      .afterSeconds = kSecondsPerDay,
      .repeats = true};
  platform::Services().GetNotifications().Schedule(reminder, [](const std::string& error) {
    if (error.empty()) return;
    LogWarning("Request to schedule notification failed with error. Error: {}", error);
  });
}

void ShowFirstLaunchPopups() { PopupLanguage::Open(GoOnToAge).SlideIn(); }

PopupLanguage& PopupLanguage::Open(Action confirmed) {
  PopupLanguage& language = UtilsMirt::ShowPopupTemplate(BuildPopupLanguage);
  language.confirmed_ = std::move(confirmed);
  return language;
}

void PopupLanguage::SlideIn() {
  // Turns off the popup's own opening motion, which would otherwise play along with the slide.
  popup->motion.panelIn = 0;
  // Starts two panel widths to the side, so a panel 1300 wide begins at x = 2600.
  goPopup->SetLocalPosition({2 * goPopup->GetRect().Size().x, 0});
  tween::MoveLocal(*goPopup, {0, 0}, kSlideSeconds).Delay(kSlideDelay).Curve(Ease::OutBack);
}

// Runs at the start and after each choice. Title and OK are set as plain text, so they must be
// fetched again to appear in the new language.
void PopupLanguage::ShowLanguage() {
  using State = kit::CellButton::State;
  for (const auto& [code, button] : buttons) {
    button->SetState(code == GB.language ? State::Selected : State::Normal);
  }
  textTitle->SetText(ScriptLocalization::Language());
  textButtonOK->SetText(ScriptLocalization::OK());
}

void PopupLanguage::ActionButtonLanguage(std::string_view code) {
  PlayClick();
  ChooseLanguage(std::string(code));
  ShowLanguage();
}

void PopupLanguage::ActionButtonOk() {
  PlayClick();
  // Runs while this popup is still open, so what the callback opens is there before this one goes.
  confirmed_();
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_LANGUAGE, GB.language);
  popup->Close();
}

}  // namespace mirt
