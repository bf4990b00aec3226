/*
 * Runs a boost button that shows its stock and, on a press, opens the shop, toggles a choice
 * before the level, or arms the boost in play. In play a press only tells the level manager; the
 * icon changes when OnBoostArmed arrives, which selects the matching icon and locks the others.
 */
#include "match3/hud/boost_icon.h"

#include "core/audio/sound.h"
#include "match3/economy/boosts.h"
#include "match3/menus/boost_shop.h"
#include "match3/menus/frame.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {

void BoostIcon::OnCreate() {
  OnBoostsChanged.Connect(*this, &BoostIcon::ShowStock);
  if (use_ == Use::InPlay) LevelManager::OnBoostArmed.Connect(*this, &BoostIcon::OnArmed);
  ShowStock();
}

void BoostIcon::ActivateBoost() {
  PlayClick();
  LevelManager& driver = *LevelManager::THIS;
  if (use_ == Use::InPlay && (!driver.IsPlaying() || isLocked_)) return;

  // A selected icon passes this test even without stock, so a boost can still be put back.
  if (!isSelected_ && CountOf(type) < 1) {
    OpenBoostShop(type);
  } else if (use_ == Use::BeforeLevel) {
    Select(!isSelected_);
  } else if (!driver.DragBlocked()) {
    // Nor is it put back in mid-swap, which would make a free move cost nothing.
    isSelected_ ? driver.DisarmBoost() : driver.ArmBoost(type);
  }
}

void BoostIcon::OnArmed(BoostType armed) {
  // With Bomb armed, the Bomb icon is selected and the others are locked. None unlocks and
  // deselects them.
  isLocked_ = armed != BoostType::None && armed != type;
  Select(armed == type);
}

void BoostIcon::Select(bool isSelected) {
  if (isSelected_ != isSelected) Bump(picture->Object());
  isSelected_ = isSelected;
  ShowStock();
}

void BoostIcon::ShowStock() {
  const int count = CountOf(type);
  counter->SetText(std::to_string(count));
  // The label's parent is the badge, so the whole badge is hidden. Badge, plus and lock share one
  // corner, and these conditions let just one of them show.
  counter->Object().Parent()->SetActive(count > 0 && !isLocked_);
  plus->SetActive(count < 1 && !isLocked_);
  check->SetActive(isSelected_);
  Lock->SetActive(isLocked_);
  picture->color.a = isLocked_ ? 0.4f : 1;
}

BoostIcon& BuildBoostIcon(SceneObject& parent, std::string name, const Placement& place,
                          BoostType type, BoostIcon::Use use) {
  const kit::ButtonParts button = kit::BareButton(parent, std::move(name), place.Sized(136, 136));
  // The handles are filled in below. They must be set before OnCreate runs, since it calls
  // ShowStock, which uses them.
  auto& icon = button.object.Add<BoostIcon>(type, use);
  button.OnPress(icon, &BoostIcon::ActivateBoost);

  kit::Picture(button.face, "Dish", ui::Fill(-4), "match3ui/Dish"_sprite);
  icon.check =
      kit::Picture(button.face, "Check", ui::Fill(-22), "match3ui/DishLit"_sprite).Object();
  Breathe(*icon.check);
  icon.picture = kit::Picture(button.face, "Icon", ui::Fill(13), ProductOf(type).icon);

  const Placement corner = ui::BottomRight(-18, 18);
  icon.counter = kit::Badge(button.face, "Count", corner, {}, kit::Tone::Red);
  icon.plus = AddPlusSign(button.face, corner.Sized(54, 54));
  icon.Lock = kit::Picture(button.face, "Lock", corner.Sized(60, 60), "icons/Lock"_sprite).Object();
  return icon;
}

}  // namespace mirt::match3
