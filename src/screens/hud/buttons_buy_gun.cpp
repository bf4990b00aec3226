/*
 * Opens and closes the choice of currency for the next gun, together with the diamond bar. Show
 * works as a switch: on an open choice it calls Hide. isAnimating is set for as long as the choice
 * grows or shrinks, and calls to Show, Hide and Buy in that time are ignored.
 */
#include "screens/hud/buttons_buy_gun.h"

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/group.h"
#include "tank/level/manager_game.h"

namespace mirt {
namespace {

constexpr int kCoinsPerDiamond = 5;
constexpr float kScaleSeconds = 0.3f;
constexpr float kFadeSeconds = 0.28f;

}  // namespace

void ButtonsBuyGun::Show(int price) {
  if (isAnimating) return;
  if (Object().IsActiveSelf()) {
    Hide();
    return;
  }
  priceCoin = price;
  textPriceCoin->SetText(std::to_string(price));
  // Whole-number division rounds down, so 12 coins become 2 diamonds. The purchase divides in the
  // same way and so matches the label.
  textPriceDiamond->SetText(std::to_string(price / kCoinsPerDiamond));

  isAnimating = true;
  SetShown(true);
  Object().SetScale(0);
  tween::Scale(Object(), 1, kScaleSeconds).Curve(Ease::OutBack).Then(*this, [this] {
    isAnimating = false;
  });
  tween::Fade(*cgBarMoneyYellow, 1, kFadeSeconds);
}

void ButtonsBuyGun::Hide() {
  if (isAnimating) return;
  isAnimating = true;
  tween::Scale(Object(), 0, kScaleSeconds).Curve(Ease::InBack).Then(*this, [this] {
    isAnimating = false;
    SetShown(false);
  });
  // Its 0.28 seconds end before the 0.3 of the shrinking, so the bar has faded when SetShown
  // switches it off.
  tween::Fade(*cgBarMoneyYellow, 0, kFadeSeconds);
}

void ButtonsBuyGun::SetShown(bool isShown) {
  Object().SetActive(isShown);
  cgBarMoneyYellow->Object().SetActive(isShown);
}

void ButtonsBuyGun::ActionButtonBuyWithCoins() { Buy(false, priceCoin); }

void ButtonsBuyGun::ActionButtonBuyWithDiamonds() { Buy(true, priceCoin / kCoinsPerDiamond); }

void ButtonsBuyGun::Buy(bool isDiamond, int price) {
  // A double press must not buy a second gun while the choice closes.
  if (isAnimating) return;
  ManagerGame::instance->CheckToBuyGun(isDiamond, price);
  // The choice closes whatever came of the purchase.
  Hide();
}

}  // namespace mirt
