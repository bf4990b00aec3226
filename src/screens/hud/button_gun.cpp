/*
 * Keeps the gun button's picture in step with the gun of the current run. After each frame it
 * compares that gun with the one shown and changes the sprite when they differ, so nobody has to
 * report a new gun. Presses go on to ManagerGame.
 */
#include "screens/hud/button_gun.h"

#include <array>

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "screens/hud/ornaments.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

constexpr std::array kGunSprites{"items/Gun1"_sprite, "items/Gun2"_sprite, "items/Gun3"_sprite,
                                 "items/Gun4"_sprite, "items/Gun5"_sprite, "items/Gun6"_sprite,
                                 "items/Gun7"_sprite};
constexpr float kRevealScale = 1.5f;
constexpr float kRestScale = 0.9f;
constexpr float kRevealSeconds = 0.5f;

}  // namespace

Sprite SpriteOfGun(E_GunId gun) {
  // The clamp goes by the size of kAllGuns, so kGunSprites needs a sprite for each of them in the
  // same order.
  return kGunSprites[Clamp(kAllGuns.IndexOf(gun), 0, kAllGuns.size() - 1)];
}

void ButtonGun::Reveal() {
  Object().SetActive(true);
  Object().SetScale(0);
  // Grows from 0 to 1.5 in half a second, then settles at 0.9 in another half.
  tween::Scale(Object(), kRevealScale, kRevealSeconds).Curve(Ease::OutBack).Then(*this, [this] {
    tween::Scale(Object(), kRestScale, kRevealSeconds).Curve(Ease::InBack);
  });
}

void ButtonGun::ShowState(bool isOn) {
  goImageEnable->SetActive(isOn);
  goImageDisable->SetActive(!isOn);
}

void ButtonGun::OnLateFrame() {
  const ManagerGame& game = *ManagerGame::instance;
  const E_GunId gun = UtilsMirt::isVirtualTank() ? game.gunId_VTTank : game.gunId;
  if (gun == shownGun_) return;
  // The first gun to be shown replaces the empty value and gets no burst.
  if (shownGun_ != E_GunId{}) AddBurst(Object(), "hud/SlotUnlock"_effect);
  shownGun_ = gun;
  imageGun->SetSprite(SpriteOfGun(gun));
}

void ButtonGun::Action() { ManagerGame::instance->ActionButtonGun(false); }

}  // namespace mirt
