/*
 * Builds the gun's switch and the speech bubble that offers the gun for coins or for diamonds.
 * Each builder leaves its object switched off and binds the presses to the component it returns,
 * so the caller only has to place it and decide when it shows.
 */
#include "engine/animation/tween.h"
#include "kit/kit.h"
#include "screens/hud/button_gun.h"
#include "screens/hud/buttons_buy_gun.h"

namespace mirt {

ButtonGun& BuildButtonGun(SceneObject& parent, const Placement& place) {
  const auto button = kit::BareButton(parent, "ButtonGun", kit::OrSized(place, {184, 184}));
  button.object.SetActive(false);
  auto& gun = button.object.Add<ButtonGun>();
  button.OnPress(gun, &ButtonGun::Action);

  gun.goImageDisable = kit::Picture(button.face, "Off", ui::Fill(), "hud/GunOff"_sprite).Object();
  gun.goImageEnable = kit::Picture(button.face, "On", ui::Fill(), "hud/GunOn"_sprite).Object();
  // The sights are a child of the On picture, so they go whenever it is switched off.
  auto& sights = kit::Picture(*gun.goImageEnable, "Sights", ui::Fill(-28), "hud/Sights"_sprite);
  tween::Rotate(sights.Object(), -360, 8).Loop();
  gun.imageGun = kit::Picture(button.face, "Gun", ui::Fill(22));
  gun.ShowState(false);
  return gun;
}

ButtonsBuyGun& BuildButtonsBuyGun(SceneObject& parent, const Placement& place) {
  Text& words = kit::SpeechBubble(parent, "ButtonsBuyGun", kit::OrSized(place, {370, 290}));
  words.Object().SetActive(false);
  // SpeechBubble hands back its text, and the bubble itself is the text's parent. The component,
  // the blocker and both price buttons go on the bubble, so switching it shows or hides the whole
  // choice.
  SceneObject& root = *words.Object().Parent();
  root.SetActive(false);
  root.Add<ui::Blocker>();
  auto& choice = root.Add<ButtonsBuyGun>();
  choice.textPriceCoin = kit::OrangeButton(root, "ButtonCoins", ui::Centre(0, 60))
                             .WithIcon("hud/Coin"_sprite)
                             .OnPress(choice, &ButtonsBuyGun::ActionButtonBuyWithCoins);
  choice.textPriceDiamond = kit::OrangeButton(root, "ButtonDiamonds", ui::Centre(0, -60))
                                .WithIcon("hud/Diamond"_sprite)
                                .OnPress(choice, &ButtonsBuyGun::ActionButtonBuyWithDiamonds);
  return choice;
}

}  // namespace mirt
