/*
 * Serves the hint and the shuffle with one class, whose differences lie in two tables of functions
 * and events. A press uses one or, with none left, opens an offer; accepting it leads to the
 * advertisement, and Reward adds one. The counts live in GameDataMgr, while the cooldown lives
 * here and is driven from GameMgr's frame.
 */
#include "pairconnect/boost.h"

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/services/analytics.h"
#include "core/services/manager_ads.h"
#include "pairconnect/board/game_controller.h"
#include "pairconnect/game_mgr.h"
#include "pairconnect/progress.h"
#include "screens/popups/popup_alert.h"

namespace mirt::pairconnect {
namespace {

void HintReally() {
  // With no pair to show, the hint is not spent.
  if (!GameController::Instance().ShowHint()) return;
  GameDataMgr::SetHint(GameDataMgr::Hint() - 1);
  EventDispatcher::PostEvent(EventID::UpdateHint, GameDataMgr::Hint());
}

// Does not touch the count, because OnSwap spends the shuffle through GameMgr::UpdateSwap, which
// also posts the new number.
void SwapReally() { GameController::Instance().OnSwap(); }

}  // namespace

const BoostKind kHint{.analyticValue = "hint",
                      .title = {"pairs_hint"},
                      .question = {"pairs_hint_offer"},
                      .perLevel = kHintsPerLevel,
                      .count = GameDataMgr::Hint,
                      .setCount = GameDataMgr::SetHint,
                      .cooldown = HintCooldown,
                      .countEvent = EventID::UpdateHint,
                      .cooldownEvent = EventID::UpdateHintRewardedAdCooldown,
                      .use = HintReally};

const BoostKind kSwap{.analyticValue = "swap",
                      .title = {"pairs_shuffle"},
                      .question = {"pairs_shuffle_offer"},
                      .perLevel = kShufflesPerLevel,
                      .count = GameDataMgr::Swap,
                      .setCount = GameDataMgr::SetSwap,
                      .cooldown = SwapCooldown,
                      .countEvent = EventID::UpdateSwap,
                      .cooldownEvent = EventID::UpdateSwapRewardedAdCooldown,
                      .use = SwapReally};

// Worked out from the level's full time, so timePlay must be set first, as PlayGame does.
void Boost::ResetCooldown() { cooldown_ = kind_.cooldown(GameMgr::Instance().timePlay); }

void Boost::CoolDown(float seconds) {
  cooldown_ -= seconds;
  // The cast drops the fraction: 12.7 seconds are posted as 12. Nothing stops the value at zero,
  // so it goes on into negative numbers.
  EventDispatcher::PostEvent(kind_.cooldownEvent, static_cast<int>(cooldown_));
}

void Boost::ActionButtonUse() {
  if (!GameMgr::Instance().IsPlay()) return;
  PlayClick();
  // Returns before the analytics call, so an offer is not reported as a use.
  if (kind_.count() <= 0) return ActionButtonOffer();
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_ONET_BOOST, kind_.analyticValue);
  kind_.use();
}

void Boost::ActionButtonOffer() {
  if (!GameMgr::Instance().IsPlay()) return;
  offer_ = UtilsMirt::ShowPopupAlert(
      {.title = kind_.title(),
       .content = ScriptLocalization::Watch_an_Ads_to_get_a_FREE() + ' ' + kind_.question(),
       .isConfirm = true,
       .actionButtonOk = {*this, &Boost::WatchAdvertisement},
       .isCartoon = true});
}

void Boost::WithdrawOffer() {
  // The handle is empty if no offer was made.
  if (offer_) offer_->popup->Close();
}

void Boost::WatchAdvertisement() {
  GameMgr& game = GameMgr::Instance();
  // For an advertisement that ends without a reward; Reward lowers the flag itself.
  const Action goOn{game, [&game] { game.isWatchingAd = false; }};
  // Takes the call's answer, so the flag stays down when that is false.
  game.isWatchingAd = ManagerAds::ShowAdRewarded({*this, &Boost::Reward}, goOn);
}

void Boost::Reward() {
  kind_.setCount(kind_.count() + 1);
  PostCount();
  // The wait for the next offer starts again from the full cooldown.
  ResetCooldown();
  GameMgr::Instance().isWatchingAd = false;
}

}  // namespace mirt::pairconnect
