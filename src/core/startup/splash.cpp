/*
 * Runs the opening scene up to the main menu. The remote configuration and the consent update are
 * requested at once, so that they can arrive during the intro. `ShowSceneMainMenu` then starts the
 * title and a routine that waits for the intro, for news of a damaged save and for consent, one
 * after the other. A first play continues through the popups, which call `GotoSceneMainMenu`
 * themselves; any other play starts advertising and goes there directly.
 */
#include "core/startup/splash.h"

#include "core/audio/sound.h"
#include "core/fx/attention.h"
#include "core/localization/localize.h"
#include "core/localization/sea_facts.h"
#include "core/persistence/save.h"
#include "core/persistence/stored_keys.h"
#include "core/scenes/scene_transitor.h"
#include "core/services/cross_promo.h"
#include "core/services/manager_ads.h"
#include "core/startup/first_launch.h"
#include "core/startup/save_watch.h"
#include "core/state/cs_keys.h"
#include "core/state/cs_scenes.h"
#include "core/state/cs_services.h"
#include "core/state/gb.h"
#include "core/ui/alert.h"
#include "core/utils/delay.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "platform/advertising.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace mirt {
namespace {

using platform::Services;

constexpr std::string_view kVersionKey = "ksVersionKey";

constexpr float kIntroFadeSeconds = 0.4f;
constexpr float kTitleSeconds = 4.5f;
constexpr float kTitleRise = 100;
constexpr float kIntroSeconds = 3.1f;
constexpr float kFirstIntroExtraSeconds = 1.2f;
constexpr float kConsentPatience = 10;
constexpr float kAdsHeadStart = 0.1f;
constexpr float kLeavingDelay = 0.75f;

void RecordInstall() {
  platform::Store& preferences = Services().GetPreferences();
  // Has to be asked before the version is stored below, or no install would ever look new.
  if (!preferences.Has(kVersionKey)) LogInfo("This is a new install.");
  const std::string version(platform::AppVersion());
  if (preferences.GetString(kVersionKey) != version) preferences.Set(kVersionKey, version);
  GB.appInstallType = CS::APP_INSTALL_TYPE_NEW;
}

// The profile loads only once the cloud has answered, and a muted player must not hear the intro
// meanwhile. What this device stored last will do; a first launch has the defaults.
void ApplyStoredVolumes() {
  using UtilsMirt::Load;
  // The value already in `GB` serves when nothing is stored, and clamping keeps a damaged one
  // between 0 and 1.
  GB.settingSoundDetail = Clamp01(Load(CS::KEYSAVED_SETTING_SOUND_DETAIL, GB.settingSoundDetail));
  GB.settingMusicDetail = Clamp01(Load(CS::KEYSAVED_SETTING_MUSIC_DETAIL, GB.settingMusicDetail));
  UpdateVolumeMixer();
}

}  // namespace

void Splash::OnCreate() {
  instance = this;
  GB.isStartFromSplash = true;
  GB.SCENE_ID = CS::SCENE_ID__SPLASH;
  RecordInstall();
  CrossPromo::Instance().StartLoadingRemoteData();
}

void Splash::OnStart() {
  // Comes before the first sound, which would otherwise play at the default volume.
  ApplyStoredVolumes();
  PlaySound(acSound_Intro);
  // Shared by the consent service and the timer below; the first to answer wins and the later one
  // is ignored. An empty text means success, so only the optional can tell that nobody has
  // answered yet.
  const auto keepAnswer = [this](const std::string& error) {
    if (!consentUpdate_) consentUpdate_ = error;
  };
  Services().GetConsent().Update({*this, keepAnswer});
  // Without this, `AskForConsent` would wait for ever on a silent service.
  DoDelay(*this, kConsentPatience, [=] { keepAnswer("The consent service does not answer."); });

  textVersion->SetText(std::string(platform::AppVersion()));
  UtilsMirt::AnimateUI_NotifyScale(textLoading->Object(), Tween::kEndless, 1.18f, 0.5f, true);
  goTitle->SetActive(false);
  // The index is drawn once, as the lambda is made, so running it again for another language gives
  // the same fact.
  Localize(*textFact, [fact = DecorationRandom().Index(kSeaFactCount)] { return SeaFact(fact); });
}

void Splash::ShowSceneMainMenu(bool is1stPlay) {
  // The loaded profile can hold other volumes than the ones this device had stored.
  UpdateVolumeMixer();
  FadeOutAndStop(kIntroFadeSeconds, acSound_IntroNext);
  // The endless pulse also scales this object, so it must stop before the text is shrunk away.
  tween::Cancel(textLoading->Object());
  tween::Scale(textLoading->Object(), 0, kIntroFadeSeconds).Curve(Ease::InBack);
  ShowTitle();
  StartRoutine(FinishIntro(is1stPlay));
}

void Splash::ShowTitle() {
  goTitle->SetScale(0);
  goTitle->SetLocalPosition({0, -kTitleRise});
  goTitle->SetActive(true);
  // The title rises from -100 to 0 while it grows, over 4.5 seconds. The intro wait is 3.1 or 4.3
  // seconds, so the scene can be left before the pulse below begins.
  tween::MoveLocal(*goTitle, {0, 0}, kTitleSeconds).Curve(Ease::InOutCubic);
  tween::Scale(*goTitle, 1, kTitleSeconds).Curve(Ease::InOutCubic).Then(*this, [this] {
    UtilsMirt::AnimateUI_NotifyScale(*goTitle, Tween::kEndless, 1.06f, 0.55f, false);
  });
}

Routine Splash::FinishIntro(bool is1stPlay) {
  co_await Seconds(is1stPlay ? kIntroSeconds + kFirstIntroExtraSeconds : kIntroSeconds);
  // The two steps are awaited in turn, so their windows do not overlap and can share
  // `isWaitingForPlayer_`. Consent comes before `ProceedToGame`, which may start advertising.
  co_await ReportSaveDamage();
  co_await AskForConsent();
  ProceedToGame(is1stPlay);
}

Routine Splash::ReportSaveDamage() {
  const std::string news = DescribeSaveDamage();
  if (news.empty()) co_return;
  isWaitingForPlayer_ = true;
  UtilsMirt::ShowPopupAlert({.title = Translate("save_title"),
                             .content = news,
                             .actionButtonOk = {*this, [this] { isWaitingForPlayer_ = false; }}});
  co_await While([this] { return isWaitingForPlayer_; });
}

Routine Splash::AskForConsent() {
  co_await Until([this] { return consentUpdate_.has_value(); });
  if (!consentUpdate_->empty()) {
    LogWarning("{}", *consentUpdate_);
    // A failed or overdue update skips the form and lets the game go on.
    co_return;
  }
  // Raised before the call, because the service may answer at once when no form is required.
  // Raised afterwards, it would wipe out that answer and the wait below would not end.
  isWaitingForPlayer_ = true;
  Services().GetConsent().ShowFormIfRequired({*this, [this](const std::string& error) {
                                                if (!error.empty()) LogWarning("{}", error);
                                                isWaitingForPlayer_ = false;
                                              }});
  co_await While([this] { return isWaitingForPlayer_; });
}

void Splash::ProceedToGame(bool is1stPlay) {
  // A first play leaves before `InitAds`, which depends on the age and privacy options that these
  // popups have yet to ask for.
  if (is1stPlay) return ShowFirstLaunchPopups();
  isProceeding_ = true;
  ManagerAds::InitAds();
  // Together with the delay in `GotoSceneMainMenu`, the menu begins to load about 0.85 seconds
  // after advertising starts.
  DoDelay(*this, kAdsHeadStart, [this] { GotoSceneMainMenu(false); });
}

void Splash::GotoSceneMainMenu(bool is1stPlay) {
  if (is1stPlay) {
    // `ChooseLanguage` stores nothing, so the language picked in the popups is saved here.
    SaveField(GB.language);
    GB.triggerSync = true;
  }
  DoDelay(*this, is1stPlay ? 0 : kLeavingDelay, [] {
    GB.SCENE_ID = CS::SCENE_ID__MAIN_MENU;
    SceneTransitor::Instance().LoadScene(CS::SCENE_NAME__MAIN_MENU);
  });
}

}  // namespace mirt
