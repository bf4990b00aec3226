/*
 * Builds the life shop's popup and connects it to a LifeShop component on the frame's root. The
 * component receives the popup, which it closes, and the heart images in order, which it switches
 * by their index.
 */
#include "core/localization/terms.h"
#include "match3/economy/lives.h"
#include "match3/economy/paying.h"
#include "match3/hud/counters.h"
#include "match3/menus/frame.h"
#include "match3/menus/life_shop.h"

namespace mirt::match3 {

LifeShop& BuildLifeShop(SceneObject& parent) {
  const auto frame = MenuFrame(parent, "LiveShop", {960, 740}, ScriptLocalization::Hearts());
  auto& shop = frame.root.Add<LifeShop>();
  shop.popup = frame.popup;
  kit::CloseButton(frame.panel);
  AddPurse(frame);

  SceneObject& tray = kit::Inset(frame.panel, "Tray", ui::TopBand(-215, 200, 70));
  SceneObject& hearts = kit::Row(tray, "Hearts", ui::Fill(), 16);
  for (int i = 0; i < kCapOfLife; ++i) {
    // The empty heart is the parent and the full one lies on it, so disabling the full image
    // uncovers the socket.
    SceneObject& socket =
        kit::Picture(hearts, "Socket", ui::Centre().Sized(136, 136), "match3ui/HeartEmpty"_sprite)
            .Object();
    auto& heart = kit::Picture(socket, "Heart", ui::Fill(), "icons/Heart"_sprite);
    Breathe(heart.Object(), 1.08f);
    shop.hearts.emplace_back(heart);
  }
  AddLifeTimer(
      kit::Counter(frame.panel, "Timer", ui::Top(10, -335).Sized(250, 68), "icons/Clock"_sprite));
  kit::Label(frame.panel, "Text", ui::BottomBand(280, 130, 70),
             ScriptLocalization::aWould_you_like_to_refill_full_hearts_());

  SceneObject& buttons = kit::Row(frame.panel, "Buttons", ui::BottomBand(125, 120), 40);
  const Placement size = ui::Centre().Sized(360, 116);
  AdsButton(buttons, size).OnPress(shop, &LifeShop::ShowAds);
  // BuyLife charges the same kRefillCost, so the price shown and the price paid change together.
  PriceButton(buttons, "ButtonBuy", size, kRefillCost).OnPress(shop, &LifeShop::BuyLife);
  return shop;
}

}  // namespace mirt::match3
