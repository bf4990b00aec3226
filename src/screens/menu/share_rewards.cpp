#include "screens/menu/share_rewards.h"

#include <fmt/core.h>

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/persistence/stored_keys.h"
#include "core/services/analytics.h"
#include "core/services/recommend.h"
#include "core/startup/startup_rules.h"
#include "core/state/cs_services.h"
#include "core/state/gb.h"
#include "core/ui/placing.h"
#include "core/ui/toast.h"
#include "kit/buttons.h"
#include "platform/platform.h"
#include "platform/sharing.h"
#include "screens/menu/level_selector.h"
#include "screens/popups/popup_alert.h"

namespace mirt {
namespace {

using platform::ShareResult;

constexpr float kToastSeconds = 5;

struct Network {
  std::string_view name;
  std::string_view analyticName;
  bool takesText;
};
constexpr Network kFacebook{"Facebook", "shareFb", false};
constexpr Network kTwitter{"Twitter", "shareTt", true};

void Unlock(bool& didShare, Term congratulation) {
  didShare = true;
  SaveField(didShare);
  GB.triggerSync = true;
  if (LevelSelector::instance) LevelSelector::instance->ShowOffers();
  UtilsMirt::ShowPopupAlert({.title = ScriptLocalization::aCongratulations_only(),
                             .content = congratulation(),
                             .actionButtonOk = [] { UtilsMirt::RateApp(); }});
}

void UnlockRewardBoostGrow() {
  Unlock(GB.didShareRewardBoostGrow, ScriptLocalization::aYou_have_boosted);
}

void UnlockRewardRarePet() {
  Unlock(GB.didShareRewardRarePet, ScriptLocalization::aYou_have_unlocked);
  UtilsMirt::CreateListPetsUnlocked();
}

// The answer comes when the offer's popup is gone, so it belongs to no object.
template <void (*Reward)()>
void RewardIfDone(ShareResult result) {
  if (result == ShareResult::Done) return Reward();
  UtilsMirt::ShowPopupAlert(
      {.title = "UH OH", .content = ScriptLocalization::aPlease_complete_sharing()});
}

struct Offer {
  ShareReward reward;
  std::string_view event;
  const std::string& linkIos;
  const std::string& linkAndroid;
  void (*onShared)(ShareResult);
};
constexpr Offer kBoostGrow{
    ShareReward::BoostGrow, CS::ANALYTIC_EVENT_MIRT_BUTTON_SHARE_REWARD_BOOST_GROW,
    CS::SHARE_TEXT_APP_LINK_REWARD_1_IOS, CS::SHARE_TEXT_APP_LINK_REWARD_1_ANDROID,
    RewardIfDone<UnlockRewardBoostGrow>};
constexpr Offer kRarePet{ShareReward::RarePet, CS::ANALYTIC_EVENT_MIRT_BUTTON_SHARE_REWARD,
                         CS::SHARE_TEXT_APP_LINK_REWARD_2_IOS,
                         CS::SHARE_TEXT_APP_LINK_REWARD_2_ANDROID,
                         RewardIfDone<UnlockRewardRarePet>};

std::string TextOf(const Offer& offer) {
  return CS::SHARE_TEXT_APP + UtilsMirt::ShareFooter(offer.linkIos, offer.linkAndroid);
}

void Share(const Offer& offer, const Network& network) {
  PlayClick();
  UtilsMirt::Analytic(offer.event, network.analyticName);
  platform::Sharing& sharing = platform::Services().GetSharing();
  if (!sharing.IsAvailable()) {
    UtilsMirt::ShowToastGameplay(
        fmt::format("{} {}.", network.name, ScriptLocalization::zNot_available()), kToastSeconds);
    return;
  }
  sharing.Share({.composer = std::string(network.name),
                 .text = network.takesText ? TextOf(offer) : "",
                 .png = DrawSharePicture(offer.reward)},
                offer.onShared);
}

}  // namespace

void ShowPopupShareRewardBoostGrow() {
  PlayClick();
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_SHOW_POPUP_SHARE_REWARD_BOOST_GROW);
  PopupAlert& alert =
      UtilsMirt::ShowPopupAlert({.title = ScriptLocalization::aSpecial_offer(),
                                 .content = ScriptLocalization::aaShare_on_Facebook_to_boost_grow(),
                                 .isConfirm = true,
                                 .actionButtonOk = [] { Share(kBoostGrow, kTwitter); },
                                 .actionButtonCancel = [] { Share(kBoostGrow, kFacebook); },
                                 .textButtonOk = "X (Twitter)",
                                 .textButtonCancel = "Facebook",
                                 .isCartoon = true});
  // Neither answer declines, so the cross has to.
  alert.goButtonClose->SetActive(true);
  kit::SetTone(*alert.goButtonCancel, kit::Tone::Blue);
}

void ShowPopupShareRewardRarePet() {
  PlayClick();
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_SHOW_POPUP_SHARE_REWARD);
  PlaySound(acSound_Transition);
  UtilsMirt::ShowPopupTemplate(BuildPopupShareReward);
}

void PopupShareReward::ActionButtonFB() {
  popup->Close();
  Share(kRarePet, kFacebook);
}

void PopupShareReward::ActionButtonX() {
  popup->Close();
  Share(kRarePet, kTwitter);
}

}  // namespace mirt
