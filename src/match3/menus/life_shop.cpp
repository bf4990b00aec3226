/*
 * Runs the shop that refills lives. It opens only while a life is missing, updates its hearts from
 * the current count on each frame, and refills for diamonds or through the advertisement's
 * callback.
 */
#include "match3/menus/life_shop.h"

#include "core/audio/sound.h"
#include "core/services/analytics.h"
#include "core/services/manager_ads.h"
#include "core/state/cs_analytics.h"
#include "core/ui/placing.h"
#include "engine/ui/image.h"
#include "kit/popup.h"
#include "match3/economy/init_script.h"
#include "match3/economy/paying.h"
#include "match3/menus/reward_icon.h"

namespace mirt::match3 {

void LifeShop::Open() {
  if (InitScript::Instance->GetLives().IsFull()) return;
  PlaySound(acSound_Transition);
  UtilsMirt::ShowPopupTemplate(BuildLifeShop);
}

void LifeShop::OnFrame() {
  const Lives& lives = InitScript::Instance->GetLives();
  // With two lives, hearts 0 and 1 are on and the others off, so a life that returns meanwhile
  // shows up.
  for (int i = 0; i < std::ssize(hearts); ++i) hearts[i]->SetEnabled(i < lives.count);
}

void LifeShop::BuyLife() {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MATCH3_BUY_LIVES, "ok");
  PlayClick();
  // The last life may have come back while the shop was open.
  if (!InitScript::Instance->GetLives().IsFull() && !PayDiamonds(kRefillCost)) return;
  // Also reached without payment when the lives are already full; then this just leads on to
  // closing.
  InitScript::Instance->RestoreLifes();
  popup->Close();
}

void LifeShop::ShowAds() {
  PlayClick();
  ManagerAds::ShowAdRewarded({*this, &LifeShop::Reward});
}

void LifeShop::Reward() {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MATCH3_BUY_LIVES, "ads");
  ShowLifesReward();
  InitScript::Instance->RestoreLifes();
  popup->Close();
  SyncReward();
}

}  // namespace mirt::match3
