/*
 * Shows a popup that sells one pack of a boost for diamonds. OpenBoostShop looks up the product,
 * has the popup built and gives it to PauseDuring. The price button leads to BuyPack, which takes
 * the payment, grants the pack and closes the shop.
 */
#include "match3/menus/boost_shop.h"

#include "core/audio/sound.h"
#include "core/ui/placing.h"
#include "match3/economy/boosts.h"
#include "match3/economy/paying.h"
#include "match3/menus/frame.h"
#include "match3/scene/flow.h"

namespace mirt::match3 {
namespace {

// The boost is granted only once PayDiamonds has returned true; otherwise this returns early and
// leaves the shop open.
void BuyPack(const BoostProduct& product, kit::Popup& shop) {
  if (!PayDiamonds(product.GemPrices)) return PlayClick();
  BuyBoost(product.boostType, kBoostsInPack);
  PlaySound(acSound_Reward_Short);
  shop.Close();
}

kit::Popup& BuildBoostShop(SceneObject& parent, const BoostProduct& product) {
  const auto frame = MenuFrame(parent, "BoostShop", {1000, 640}, product.name());
  kit::CloseButton(frame.panel);
  AddPurse(frame);

  SceneObject& tray = kit::Inset(frame.panel, "Tray", ui::TopLeft(230, -270).Sized(320, 310));
  tray.Add<ui::Clip>();
  AddShowpiece(tray, ui::Centre(0, 6).Sized(210, 210), product.icon);
  kit::Label(tray, "Count", ui::BottomRight(-70, 54), "×" + std::to_string(kBoostsInPack),
             kit::kNumberText.Sized(72));
  kit::Label(frame.panel, "Description", ui::Inset(430, 115, 64, 215), product.description(),
             kit::kPanelText.Aligned(Align::Left));
  // The handler keeps its own copy of the product, as the press comes after this function has
  // returned.
  PriceButton(frame.panel, "BuyBoost", ui::Bottom(0, 118).Sized(360, 116), product.GemPrices)
      .OnPress(frame.popup, [product, &shop = frame.popup] { BuyPack(product, shop); });
  return frame.popup;
}

}  // namespace

void OpenBoostShop(BoostType type) {
  PlaySound(acSound_Transition);
  PauseDuring(UtilsMirt::ShowPopupTemplate(BuildBoostShop, nullptr, ProductOf(type)));
}

}  // namespace mirt::match3
