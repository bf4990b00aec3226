/*
 * Pays the reward at once, then lets the guide speak after a short delay that is bound to `host`.
 */
#include "screens/popups/ads_reward.h"

#include "core/persistence/stored_keys.h"
#include "core/state/gb.h"
#include "core/ui/dialogs.h"
#include "core/utils/delay.h"
#include "tank/rules/displays.h"
#include "tank/rules/money.h"

namespace mirt::UtilsMirt {
namespace {

constexpr float kThanksDelay = 0.7f;

}  // namespace

void AddMoneyFromAdsReward(int money, float price, std::string textInfo, Component& host) {
  AddMoneyYellow(money, true);
  UpdateBarMoneyYellowUI(true);
  // A price of zero or below marks a free offer, whose count is raised and then stored.
  if (price <= 0) {
    ++GB.shopMoney_ButtonAds_TimesSeen;
    SaveField(GB.shopMoney_ButtonAds_TimesSeen);
  }
  GB.triggerSync = true;
  DoDelay(host, kThanksDelay, [text = std::move(textInfo)] { ShowDialogBox({GuideSays({text})}); });
}

}  // namespace mirt::UtilsMirt
