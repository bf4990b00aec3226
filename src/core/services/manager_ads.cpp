/*
 * Keeps the advertising network supplied and turns its events into the callers' actions. `InitAds`
 * requests the first advertisements; each show then makes a short-lived component under the
 * lasting root, which requests the next one of its kind when the current one ends. The switches in
 * `GB` are read at each call, so a remote configuration that arrives late still takes effect.
 */
#include "core/services/manager_ads.h"

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/state/cs_services.h"
#include "core/state/gb.h"
#include "core/ui/alert.h"
#include "core/ui/toast.h"
#include "engine/scene/scene.h"
#include "platform/advertising.h"
#include "platform/analytics.h"
#include "platform/platform.h"

namespace mirt::ManagerAds {
namespace {

using platform::AdEnd;
using platform::AdKind;

constexpr int kAdultAge = 18;
constexpr float kNoticeSeconds = 5;

platform::Advertising& Network() { return platform::Services().GetAdvertising(); }

bool HasNetwork() { return GB.ADS_TYPE == CS::ADS_TYPE_ALL || GB.ADS_TYPE == CS::ADS_TYPE_ADMOB; }

// Only the interstitial switch is checked here. For rewarded advertisements `InitAds` checks it
// before the first load, and `IsAdRewardAvailable` before each show.
void Load(AdKind kind) {
  if (kind == AdKind::Rewarded) {
    Network().Load(kind, CS::ADMOB_REWARDED_ID_RELEASE);
  } else if (GB.IS_ON_ADS_INTERSTITIAL) {
    Network().Load(kind, CS::ADMOB_INTERSTITIAL_ID_RELEASE);
  }
}

// One advertisement on show. It belongs to no scene, so the music returns whatever happens there.
class Showing : public Component {
 public:
  Showing(AdKind kind, Action onReward, Action onNoReward)
      : kind_(kind), onReward_(std::move(onReward)), onNoReward_(std::move(onNoReward)) {}

  void Begin() {
    Network().Show(kind_, {.opened = {*this, &Showing::Opened},
                           .rewarded = {*this, &Showing::Rewarded},
                           .ended = {*this, &Showing::Ended}});
  }

 private:
  void Opened() {
    didOpen_ = true;
    StopMusic(false);
  }

  void Rewarded() {
    // `Ended` calls `onNoReward_` however the advertisement went. Emptying it here is what keeps a
    // player who earned the reward from getting both actions.
    onNoReward_ = nullptr;
    onReward_();
  }

  void Ended(AdEnd /*end*/) {
    // An advertisement that failed before it opened never stopped the music, so there is nothing
    // to resume.
    if (didOpen_) ResumeMusic(true);
    Load(kind_);
    Object().Destroy();
    onNoReward_();
  }

  AdKind kind_;
  Action onReward_;
  Action onNoReward_;
  bool didOpen_ = false;
};

void Show(AdKind kind, Action onReward, Action onNoReward) {
  SceneObject& object = LastingRoot().AddChild("AdShowing");
  object.Add<Showing>(kind, std::move(onReward), std::move(onNoReward)).Begin();
}

void SayNoneIsReady() {
  const std::string text = ScriptLocalization::aAds_not_available_();
  const E_Mode mode = GB.modeGame;
  if (mode == E_Mode::MatchRush || mode == E_Mode::Match3 || mode == E_Mode::Onet) {
    UtilsMirt::ShowPopupAlert(
        {.title = "UH OH", .content = text, .textButtonOk = "OK", .isCartoon = true});
  } else {
    UtilsMirt::ShowToastGameplay(text, kNoticeSeconds);
  }
}

}  // namespace

bool IsMinor() { return GB.age < kAdultAge; }

void PreInitAds() { Network().SetChildDirected(IsMinor()); }

void InitAds() {
  if (GB.IS_ON_ANALYTICS && GB.optionPrivacy_AllowAnalytics) {
    platform::Services().GetAnalytics().StartCollection();
  }
  // The network must know whether the player is a child before the first request below goes out.
  PreInitAds();
  if (!HasNetwork()) return;
  Load(AdKind::Interstitial);
  if (GB.IS_ON_ADS_REWARDED) Load(AdKind::Rewarded);
}

bool IsAdInterAvailable() {
  return GB.IS_ON_ADS_INTERSTITIAL && HasNetwork() && Network().IsReady(AdKind::Interstitial);
}

bool IsAdRewardAvailable() {
  return GB.IS_ON_ADS_REWARDED && HasNetwork() && Network().IsReady(AdKind::Rewarded);
}

bool ShowAdInterstitial(Action action) {
  if (!IsAdInterAvailable()) {
    action();
    return false;
  }
  // The action goes in as `onNoReward`, which `Ended` runs after a normal close as well as after a
  // failure. The reward action stays empty.
  Show(AdKind::Interstitial, {}, std::move(action));
  return true;
}

bool ShowAdRewarded(Action onReward, Action onNoReward) {
  if (!IsAdRewardAvailable()) {
    if (GB.IS_ON_ADS_REWARDED) SayNoneIsReady();
    return false;
  }
  Show(AdKind::Rewarded, std::move(onReward), std::move(onNoReward));
  return true;
}

// Multiples are counted from zero and not from `start`. With a start of 3 and a step of 2, the
// counts 3, 4, 6 and 8 are due, and 5 and 7 are not. The test for 0 comes first because a
// remainder by zero is undefined. A step of -1 leaves no remainder for any count, which makes
// every one beyond `start` due.
bool IsInterstitialDue(int count, int start, int step) {
  return count == start || (count > start && step != 0 && count % step == 0);
}

}  // namespace mirt::ManagerAds
