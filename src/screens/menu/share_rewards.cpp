/*
 * Offers two rewards for sharing the game and gives them out. An offer's popup leads to Share,
 * which hands the text, the picture and the offer's unlock function to the composer. That function
 * goes through Unlock, which stores the flag in GB, refreshes the level selector and congratulates
 * the player.
 */
#include "screens/menu/share_rewards.h"

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/persistence/stored_keys.h"
#include "core/services/analytics.h"
#include "core/services/recommend.h"
#include "core/startup/startup_rules.h"
#include "core/state/cs_services.h"
#include "core/state/gb.h"
#include "core/ui/placing.h"
#include "kit/buttons.h"
#include "screens/menu/level_selector.h"
#include "screens/popups/composer.h"
#include "screens/popups/popup_alert.h"

namespace mirt {
namespace {

// Takes the field of GB itself by reference: the flag has to be set there before SaveField stores
// it. A copy would leave the game state unchanged.
void Unlock(bool& didShare, Term congratulation) {
  didShare = true;
  SaveField(didShare);
  GB.triggerSync = true;
  // The selector may not be there when the share comes back, so its instance is checked first.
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
  // Made anew once Unlock has set the flag, so that the list is built from the new state.
  UtilsMirt::CreateListPetsUnlocked();
}

struct Offer {
  ShareReward reward;
  std::string_view event;
  // The links are references, so what they are bound to must outlive the offer. Both offers are
  // constants bound to strings of CS.
  const std::string& linkIos;
  const std::string& linkAndroid;
  void (*onShared)();  // Comes when the offer's popup is gone, so it belongs to no object.
};
constexpr Offer kBoostGrow{ShareReward::BoostGrow,
                           CS::ANALYTIC_EVENT_MIRT_BUTTON_SHARE_REWARD_BOOST_GROW,
                           CS::SHARE_TEXT_APP_LINK_REWARD_1_IOS,
                           CS::SHARE_TEXT_APP_LINK_REWARD_1_ANDROID, UnlockRewardBoostGrow};
constexpr Offer kRarePet{ShareReward::RarePet, CS::ANALYTIC_EVENT_MIRT_BUTTON_SHARE_REWARD,
                         CS::SHARE_TEXT_APP_LINK_REWARD_2_IOS,
                         CS::SHARE_TEXT_APP_LINK_REWARD_2_ANDROID, UnlockRewardRarePet};

std::string TextOf(const Offer& offer) {
  return CS::SHARE_TEXT_APP + UtilsMirt::ShareFooter(offer.linkIos, offer.linkAndroid);
}

void Share(const Offer& offer, const Composer& composer) {
  PlayClick();
  // Logged at the choice of a network, before the composer opens, so it counts attempts and not
  // finished shares.
  UtilsMirt::Analytic(offer.event, composer.analyticValue);
  Compose(composer, TextOf(offer), DrawSharePicture(offer.reward), offer.onShared);
}

}  // namespace

void ShowPopupShareRewardBoostGrow() {
  PlayClick();
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_SHOW_POPUP_SHARE_REWARD_BOOST_GROW);
  // Both answers of this confirm popup share: the OK button goes to X and the cancel button to
  // Facebook. Code that treats cancel as a refusal would be wrong here.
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
  // This offer has a popup of its own, whose two buttons lead to the actions below.
  UtilsMirt::ShowPopupTemplate(BuildPopupShareReward);
}

void PopupShareReward::ActionButtonFB() {
  // Closes first, so that the popup is not left under the composer. Share needs nothing from it,
  // as the offer is a constant, and plays the click itself.
  popup->Close();
  Share(kRarePet, kFacebook);
}

void PopupShareReward::ActionButtonX() {
  popup->Close();
  Share(kRarePet, kTwitter);
}

}  // namespace mirt
