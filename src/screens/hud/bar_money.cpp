/*
 * Shows the two currencies and pulses a number when it changes. Both bars pass their amount to
 * Show, which writes the text and may start a swell that EndPulse brings back to size. The coin
 * bar is reached through its `instance`, so one must be attached before the free functions for it
 * are called. Diamond bars enter a list in GB instead and are updated together.
 */
#include "screens/hud/bar_money.h"

#include "core/audio/sound.h"
#include "core/services/analytics.h"
#include "core/state/cs_analytics.h"
#include "core/state/gb.h"
#include "core/ui/placing.h"
#include "core/utils/format.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "screens/hud/live_run.h"
#include "screens/shop/shop.h"
#include "tank/rules/displays.h"

namespace mirt {
namespace {

constexpr float kPulseScale = 1.7f;
constexpr float kSwellSeconds = 0.25f;
constexpr float kSettleSeconds = 0.3f;

}  // namespace

Vec2 BarMoney::IconPosition() const { return icon->Position(); }

void BarMoney::Show(int amount, bool willAnimateText) {
  text->SetText(UtilsMirt::FormatNumberMoney(amount));
  // The new amount is already written, so a change during a pulse still shows; it just starts no
  // second pulse.
  if (!willAnimateText || isAnimatingText) return;
  isAnimatingText = true;
  tween::Scale(text->Object(), kPulseScale, kSwellSeconds).Then(*this, &BarMoney::EndPulse);
}

void BarMoney::EndPulse() {
  if (GB.isQuittingFromPaused) return;
  tween::Scale(text->Object(), 1, kSettleSeconds).Then(*this, [this] { isAnimatingText = false; });
}

void BarMoneyGreen::UpdateUI(bool willAnimateText) { Show(LiveRun().moneyGreen, willAnimateText); }

void BarMoneyYellow::UpdateUI(bool willAnimateText) { Show(GB.moneyYellow, willAnimateText); }

void BarMoneyYellow::HideButton() { goButton->SetActive(false); }

void BarMoneyYellow::ActionButton() {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MIRT_SHOP_MONEY);
  PlayClick();
  // The event and the click come before this check, so with the button switched off the shop alone
  // is left out.
  if (!goButton->IsActiveSelf()) return;
  UtilsMirt::ShowShop(ShopTab::Diamonds);
  shopOpened.Emit();
}

void BarMoneyYellow::OnStart() {
  UpdateUI(false);
  GB.listBarMoneyYellow.emplace_back(this);
}

void BarMoneyYellow::OnDestroy() {
  // UpdateBarMoneyYellowUI calls each bar in the list unchecked, so a bar has to take itself out
  // when it goes.
  std::erase_if(GB.listBarMoneyYellow, [this](const auto& bar) { return bar.Get() == this; });
}

void UpdateBarMoneyGreenUI() { BarMoneyGreen::instance->UpdateUI(true); }

Vec2 BarMoneyGreenPosition() { return UtilsMirt::GetWorldPosition(*BarMoneyGreen::instance->icon); }

void UtilsMirt::UpdateBarMoneyYellowUI(bool willAnimateText) {
  for (BarMoneyYellow* bar : GB.listBarMoneyYellow) bar->UpdateUI(willAnimateText);
}

}  // namespace mirt
