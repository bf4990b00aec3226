/*
 * Assembles the wheel popup from kit widgets and hands its parts to the BonusSpin component that
 * will turn them. BuildBonusSpin goes from back to front: frame, rays, wheel and shine, then
 * ribbon, pointer and buttons. AddWheel lays out the prizes from kWheelSlots, the same table the
 * rules read, so picture and prize cannot drift apart.
 */
#include "core/localization/terms.h"
#include "core/resources/effects.h"
#include "engine/animation/particles.h"
#include "engine/render/sprite_view.h"
#include "kit/kit.h"
#include "match3/menus/frame.h"
#include "match3/menus/reward_icon.h"
#include "match3/wheel/bonus_spin.h"

namespace mirt::match3 {
namespace {

constexpr float kPrizeRadius = 228;

void AddBuyButton(BonusSpin& spin, SceneObject& panel) {
  const Placement place = ui::Centre(0, -440).Sized(380, 124);
  // Read once, as the popup is built; 0 selects the button that says the spin is free.
  const int price = NextSpinPrice();
  const kit::ButtonParts button =
      price > 0 ? PriceButton(panel, "ButtonBuy", place, price)
                : kit::GreenButton(panel, "ButtonBuy", place, ScriptLocalization::Free());
  spin.buyButton = button.OnPress(spin, &BonusSpin::BuyStartSpin);
}

}  // namespace

SceneObject& AddWheel(SceneObject& parent) {
  SceneObject& wheel =
      kit::Picture(parent, "Wheel", ui::Centre(), "match3ui/Wheel"_sprite).Object();
  // Counts down because clockwise is negative here: slot 0 stays at the top, slot 2 gets -90
  // degrees and lands on the right.
  float angle = 0;
  for (const RewardWheel& prize : kWheelSlots) {
    const Vec2 at = Rotated({0, kPrizeRadius}, angle);
    SceneObject& slot =
        kit::Picture(wheel, "Slot", ui::Centre(at.x, at.y).Sized(120, 120), IconOf(prize)).Object();
    // Turned by its own place angle, a prize stands upright when the wheel brings it under the
    // pointer.
    slot.SetRotation(angle);
    kit::Label(slot, "Count", ui::Bottom(0, -18), "×" + std::to_string(prize.count),
               kit::kNumberText.Sized(38));
    angle -= kSlotDegrees;
  }
  return wheel;
}

BonusSpin& BuildBonusSpin(SceneObject& parent) {
  const auto frame = kit::PopupFrame(parent, "BonusSpin",
                                     {.size = {1000, 1040}, .isBare = true, .motion = kMenuMotion});
  auto& spin = frame.root.Add<BonusSpin>();
  spin.popup = frame.popup;
  AddPurse(frame);

  SceneObject& hub = frame.panel.AddChild("Hub", ui::Centre(0, -6));
  hub.SetScale(0.96f);
  AddGoldRays(hub, ui::Centre().Sized(1250, 1250));
  spin.wheel = AddWheel(hub);
  // A child of the hub and not of the wheel, so it stays at the top, over the winning prize, while
  // the wheel turns.
  spin.shine = hub.AddChild("Shine", ui::Centre(0, kPrizeRadius));
  spin.shine->SetActive(false);
  spin.shine->Add<Particles>(ManagerResource::vfxStarBurst);

  kit::Ribbon(frame.panel, "Title", ui::Top(0, -62).Sized(720, 128), Translate("match3_wheel"));
  spin.tongue = frame.panel.AddChild("Tongue", ui::Centre(0, 376));
  spin.tongue->Add<SpriteView>("match3ui/WheelPointer"_sprite);

  AddBuyButton(spin, frame.panel);
  const kit::ButtonParts close = kit::CloseButton(frame.panel);
  close.object.GetRect().SetAnchoredPosition({-40, -60});
  spin.closeButton = close;
  return spin;
}

}  // namespace mirt::match3
