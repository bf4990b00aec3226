/*
 * Shows the privacy options and passes changes on when it closes. The toggles write to GB and
 * store at once, while didChange_ and GB.optionPrivacyDidChange remember that the services still
 * have to hear of it. Close() then resets the consent and prepares the ads again. On a first
 * launch it goes on to start the ads and enter the main menu.
 */
#include "screens/settings/popup_privacy_options.h"

#include <utility>

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/persistence/stored_keys.h"
#include "core/persistence/sync.h"
#include "core/services/manager_ads.h"
#include "core/startup/splash.h"
#include "core/state/cs_services.h"
#include "core/state/gb.h"
#include "core/ui/placing.h"
#include "core/ui/toast.h"
#include "engine/base/log.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "kit/popup.h"
#include "platform/advertising.h"
#include "platform/analytics.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "screens/settings/popup_age.h"

namespace mirt {
namespace {

using ManagerAds::IsMinor;
using platform::Services;

constexpr float kToastSeconds = 5;

// False only if no form is available and consent is not required; with any other status the button
// is still offered.
bool HasConsentForm() {
  const platform::Consent& consent = Services().GetConsent();
  return consent.IsFormAvailable() || consent.Status() != platform::ConsentStatus::NotRequired;
}

}  // namespace

void PopupPrivacyOptions::Open(bool isFromSplash) {
  UtilsMirt::ShowPopupTemplate(BuildPopupPrivacyOptions).isFromSplash_ = isFromSplash;
}

void PopupPrivacyOptions::OnStart() {
  ShowDetail();
  buttonShowConsentForm->Object().SetActive(!isFromSplash_ && HasConsentForm());
  buttonShowAgeForm->SetActive(!isFromSplash_);
  buttonPrivacyPolicy->SetActive(platform::CanOpen(CS::LINK_PRIVACY_POLICY));
  // The back key must not accept the policy for a new player.
  buttonOK->OnBackKey(!isFromSplash_);

  toggleAdsPersonalization->Show(GB.optionPrivacy_AdsPersonalization);
  toggleSharePersonalData->Show(GB.optionPrivacy_SharePersonalData);
  toggleAllowAnalytics->Show(GB.optionPrivacy_AllowAnalytics);
  // Read before the rule for minors touches the toggles, so that PassOnChanges compares with the
  // choice found at the opening.
  lastOptionPrivacy_AllowAnalytics_ = GB.optionPrivacy_AllowAnalytics;
  ApplyUnder18Rule();
}

void PopupPrivacyOptions::ShowDetail() {
  using namespace ScriptLocalization;
  const std::string detail = isFromSplash_ ? aBy_pressing_OK() : aChanges_will_revoke_consent();
  textDetail->SetText(IsMinor() ? a18_years_old_detail() + '\n' + detail : detail);
}

void PopupPrivacyOptions::OnToggleValueChange_AllowAnalytics(bool isOn) {
  ChangeOption(GB.optionPrivacy_AllowAnalytics, isOn);
}

void PopupPrivacyOptions::OnToggleValueChange_AdsPersonalization(bool isOn) {
  ChangeOption(GB.optionPrivacy_AdsPersonalization, isOn);
}

void PopupPrivacyOptions::OnToggleValueChangeSharePersonalData(bool isOn) {
  ChangeOption(GB.optionPrivacy_SharePersonalData, isOn);
}

// Takes the option by reference, so that the write lands in GB itself and SaveField gets the
// field, not a copy.
void PopupPrivacyOptions::ChangeOption(bool& option, bool isOn) {
  option = isOn;
  SaveField(option);
  didChange_ = true;
}

// A minor's two switches are off and cannot be switched on, so that they show what holds.
void PopupPrivacyOptions::ApplyUnder18Rule() {
  const bool isMinor = IsMinor();
  for (ui::Toggle* toggle : {&*toggleAllowAnalytics, &*toggleAdsPersonalization}) {
    if (isMinor) toggle->SetOn(false);
    toggle->SetInteractable(!isMinor);
  }
}

void PopupPrivacyOptions::ShowAgeForm() {
  // Listens to the closing rather than to OK, so the text and the switches are brought up to date
  // after a cancel too.
  PopupAge::Open(false).popup->closed.Connect(*this, &PopupPrivacyOptions::AgeGiven);
}

void PopupPrivacyOptions::AgeGiven() {
  ShowDetail();
  ApplyUnder18Rule();
}

void PopupPrivacyOptions::ShowConsentForm() {
  // Blocks a second request while the form is up. ConsentFormEnded enables the button again,
  // whether or not there was an error.
  buttonShowConsentForm->SetInteractable(false);
  Services().GetConsent().ShowForm({*this, &PopupPrivacyOptions::ConsentFormEnded});
}

void PopupPrivacyOptions::ConsentFormEnded(const std::string& error) {
  buttonShowConsentForm->SetInteractable(true);
  if (error.empty()) return;
  LogWarning("{}", error);
  UtilsMirt::ShowToastGameplay(ScriptLocalization::aConsent_form_is_not_available(), kToastSeconds);
}

void PopupPrivacyOptions::ActionButtonPrivacyPolicy() {
  Services().GetLinks().Open(CS::LINK_PRIVACY_POLICY);
}

void PopupPrivacyOptions::Close() {
  PlayClick();
  popup->Close();
  // Runs before didChange_ is read, so that a change it causes through a toggle is passed on by
  // this same closing.
  ApplyUnder18Rule();
  // Either flag is enough: didChange_ covers the switches here, the one in GB a changed age. The
  // exchange clears the first and PassOnChanges the second, so one change is not passed on twice.
  if (std::exchange(didChange_, false) || GB.optionPrivacyDidChange) PassOnChanges();
  if (!isFromSplash_) return;
  ManagerAds::InitAds();
  Splash::instance->GotoSceneMainMenu(true);
}

void PopupPrivacyOptions::PassOnChanges() const {
  Services().GetConsent().Reset();
  GB.optionPrivacyDidChange = false;
  SaveField(GB.optionPrivacyDidChange);
  GB.triggerSync = true;
  ManagerAds::PreInitAds();
  // On a first launch the work ends here, with the synchronisation only asked for through
  // GB.triggerSync.
  if (isFromSplash_) return;

  // Only a switch from on to off deletes what was collected. If analytics was off at the opening,
  // nothing is stopped.
  if (GB.IS_ON_ANALYTICS && lastOptionPrivacy_AllowAnalytics_ && !GB.optionPrivacy_AllowAnalytics) {
    Services().GetAnalytics().StopCollection();
    Services().GetAnalytics().DeleteCollectedData();
  }
  UtilsMirt::SyncData(false);
}

}  // namespace mirt
