/*
 * Runs a popup on two values, one for the dim and one for the panel, each tweened between 0 and 1.
 * OnStart sets both to 0 and sends them to 1. Close cancels those tweens and sends both back from
 * wherever they have got to. Each closing tween ends in EndMotion, and the second to arrive there
 * destroys the object.
 */
#include "kit/popup.h"

#include "engine/render/screen.h"
#include "engine/render/still_picture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"

namespace mirt::kit {
namespace {

// What sticks out above a panel, such as its title, has to leave the screen too.
constexpr float kOverhang = 160;

}  // namespace

Popup::Popup(ui::Group& dim, SceneObject& panel, const PopupMotion& how, StillPicture* behind)
    : motion(how), dim_(dim), panel_(panel), behind_(behind) {}

void Popup::OnStart() {
  HoldBehind(false);
  ShowFade(0);
  ShowPanel(0);
  // Close may have come before the first frame. Its tweens already run, and opening ones would
  // pull the same values the other way.
  if (isClosing_) return;
  // Under an opaque dim nothing shows.
  fading_ = Fade(1, motion.dimIn).Then(*this, [this] { HoldBehind(motion.dim < 1); });
  moving_ =
      MovePanel(1, motion.panelIn).Delay(motion.delay).Curve(Ease::OutBack).Then(*this, [this] {
        opened.Emit();
      });
}

void Popup::Close() {
  if (std::exchange(isClosing_, true)) return;
  HoldBehind(false);
  Object().GetOrAdd<ui::Group>().isInteractable = false;
  fading_.Cancel();
  moving_.Cancel();
  motionsLeft_ = 2;
  Fade(0, motion.dimOut).Then(*this, &Popup::EndMotion);
  MovePanel(0, motion.panelOut).Curve(Ease::InBack).Then(*this, &Popup::EndMotion);
}

Tween Popup::Fade(float to, float seconds) {
  return tween::Value(*this, fade_, to, seconds, [this](float now) { ShowFade(now); }).InRealTime();
}

Tween Popup::MovePanel(float to, float seconds) {
  return tween::Value(*this, arrival_, to, seconds, [this](float now) { ShowPanel(now); })
      .InRealTime();
}

void Popup::ShowFade(float amount) {
  fade_ = amount;
  if (dim_) dim_->alpha = motion.dim * amount;
  if (panel_ && motion.fadesPanel) panel_->GetOrAdd<ui::Group>().alpha = amount;
}

void Popup::ShowPanel(float amount) {
  arrival_ = amount;
  if (!panel_) return;
  if (motion.entrance == Entrance::Grow) panel_->SetScale(amount);
  if (motion.entrance != Entrance::Rise) return;

  Rect& rect = panel_->GetRect();
  // Adding back the last offset gives the resting place, so a move made by other code between two
  // frames is kept.
  const Vec2 home = panel_->LocalPosition() + Vec2{0, sunk_};
  // With home.y at 0, a box reaching 400 up and a canvas 1920 high, an amount of 0 sinks the panel
  // by 400 + 960 + 160 = 1520, and 0.5 by 760.
  sunk_ = (1 - amount) * (home.y + rect.LocalBox().max.y + CanvasSize().y / 2 + kOverhang);
  panel_->SetLocalPosition(home - Vec2{0, sunk_});
}

void Popup::HoldBehind(bool isHeld) {
  if (behind_) behind_->SetEnabled(isHeld);
}

void Popup::EndMotion() {
  if (--motionsLeft_ > 0) return;
  closed.Emit();
  Object().SetActive(false);
  Object().Destroy();
}

}  // namespace mirt::kit
