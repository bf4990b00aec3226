/*
 * Builds the popup that gives the first coins: a dim over the whole parent, a panel with the heap
 * and the amount, and one button. It fills the handles that PopupMoneyFirst animates, but leaves
 * `destinationCoin` to the caller, who must set it before the button can be pressed.
 */
#include <fmt/core.h>

#include "core/localization/terms.h"
#include "core/resources/effects.h"
#include "core/state/cs_tank.h"
#include "kit/kit.h"
#include "screens/hud/ornaments.h"
#include "screens/hud/popup_money_first.h"

namespace mirt {

PopupMoneyFirst& BuildPopupMoneyFirst(SceneObject& parent) {
  SceneObject& root = parent.AddChild("PopupMoneyFirst", ui::Fill());
  auto& popup = root.Add<PopupMoneyFirst>();
  popup.cgBackgroundDim = AddDim(root);

  SceneObject& panel = kit::Panel(root, "Panel", ui::Centre(0, -10).Sized(940, 800));
  popup.goPopup = panel;
  SceneObject& gift = panel.AddChild("Gift", ui::Top(0, -270));
  AddRays(gift, ui::Centre().Sized(560, 560), Color::Rgb(0xffc21f));
  kit::Picture(gift, "Heap", ui::Centre(0, -24).Sized(480, 264), "hud/CoinHeap"_sprite);
  SceneObject& coin = kit::Picture(gift, "Coin", ui::Centre(0, 50), "hud/Coin"_sprite).Object();
  // Fully opaque for now; the group is there so that the coin can fade by itself while it flies.
  popup.cgCoin = Faded(coin, 1);
  Bob(coin, {0, 16}, 0.8f);
  // The same constant that Pay adds to the purse, so the amount shown is the amount given.
  kit::Label(gift, "Amount", ui::Centre(0, -110), fmt::format("+{}", CS::MONEY_FOR_START_GAME),
             kit::kTitleText.Sized(96));
  AddEffect(gift, {}, ManagerResource::vfxSparkles);

  kit::Title(panel, ScriptLocalization::You_ve_been_rewarded_());
  kit::Label(panel, "Content", ui::BottomBand(265, 130, 80),
             ScriptLocalization::Coins_are_used_to_buy_food__fish__and_more___());
  // The back key takes the same way out as a press, so the coins are paid then too.
  kit::GreenButton(panel, "ButtonOk", ui::Bottom(0, 120), ScriptLocalization::OK())
      .OnPress(popup, &PopupMoneyFirst::ActionButtonOk)
      .OnBackKey();
  return popup;
}

}  // namespace mirt
