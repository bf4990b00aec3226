/*
 * Handles the last offer before a level is lost: going on for diamonds or an advertisement, or
 * giving up. Both ways of going on meet in GoOnFailed, and each exit closes the popup before it
 * tells LevelManager.
 */
#include "match3/menus/pre_failed.h"

#include "core/audio/sound.h"
#include "core/services/analytics.h"
#include "core/services/manager_ads.h"
#include "core/state/cs_analytics.h"
#include "kit/popup.h"
#include "match3/economy/paying.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {

void PreFailed::OnStart() { PlaySound(acSound_TransitionSoft); }

void PreFailed::BuyFailed() {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MATCH3_BUTTON_PRE_LOSS, "ok");
  PlayClick();
  // Without payment the popup stays open, so the other choices remain.
  if (PayDiamonds(kFailedCost)) GoOnFailed();
}

void PreFailed::ShowAds() {
  PlayClick();
  ManagerAds::ShowAdRewarded({*this, [this] {
                                UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MATCH3_BUTTON_PRE_LOSS,
                                                    "ads");
                                GoOnFailed();
                                SyncReward();
                              }});
}

void PreFailed::GoOnFailed() {
  // An advertisement's callback may arrive when the popup is already closing; the level must not
  // be continued a second time, or after giving up.
  if (popup->IsClosing()) return;
  popup->Close();
  LevelManager::THIS->ContinueFailed();
}

void PreFailed::GiveUp() {
  PlayClick();
  popup->Close();
  LevelManager::THIS->GiveUp();
}

}  // namespace mirt::match3
