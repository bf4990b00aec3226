/*
 * Holds the building blocks that popups share: a titled frame, a purse, buttons with a price or an
 * advertisement, a showpiece and small scale animations. The builders return what they made where
 * a caller may want to attach a handler or change a part.
 */
#include "match3/menus/frame.h"

#include "core/localization/terms.h"
#include "core/state/gb.h"
#include "engine/animation/tween.h"
#include "screens/hud/bar_money.h"
#include "screens/hud/ornaments.h"

namespace mirt::match3 {
namespace {

// Makes its object come and go with a popup whose panel it is not on.
class FadeWithDim : public Component {
 public:
  FadeWithDim(kit::Popup& popup, ui::Group& dim) : popup_(popup), dim_(dim) {}

  // Dividing the dim's alpha by motion.dim turns it into a share of the full dimming: if that is
  // 0.8, an alpha of 0.4 gives 0.5. So motion.dim must not be 0.
  void OnLateFrame() override {
    Object().GetOrAdd<ui::Group>().alpha = dim_->alpha / popup_->motion.dim;
  }

 private:
  Handle<kit::Popup> popup_;
  Handle<ui::Group> dim_;
};

}  // namespace

kit::FrameParts MenuFrame(SceneObject& parent, std::string name, Vec2 size, std::string title) {
  const auto frame =
      kit::PopupFrame(parent, std::move(name), {.size = size, .motion = kMenuMotion});
  kit::Title(frame.panel, std::move(title));
  return frame;
}

void AddPurse(const kit::FrameParts& frame) {
  BarMoneyYellow& bar = BuildBarMoneyYellow(frame.root, ui::TopRight(-200, -76));
  bar.HideButton();
  bar.Object().Add<FadeWithDim>(frame.popup, frame.dim);
}

kit::ButtonParts PriceButton(SceneObject& parent, std::string name, const Placement& place,
                             int price) {
  const kit::ButtonParts button =
      kit::OrangeButton(parent, std::move(name), place, std::to_string(price))
          .WithIcon("items/Diamond"_sprite);
  button.label->Object().SetName("Price");
  return button;
}

kit::ButtonParts AdsButton(SceneObject& parent, const Placement& place) {
  const kit::ButtonParts button =
      kit::GreenButton(parent, "ButtonAds", place, ScriptLocalization::Free())
          .WithIcon("icons/Video"_sprite);
  // The button is built in either case and only made inactive, so callers can attach their handler
  // without asking first.
  button.object.SetActive(GB.IS_ON_ADS_REWARDED);
  return button;
}

SceneObject& AddPlusSign(SceneObject& parent, const Placement& place) {
  SceneObject& plus = kit::Plate(parent, "Plus", place, "kit/RoundGreen"_sprite).Object();
  kit::Picture(plus, "Sign", ui::Inset(10, 8, 10, 12), kit::Glyph::Plus);
  return plus;
}

void AddGoldRays(SceneObject& parent, const Placement& place) {
  constexpr float kSecondsATurn = 24;
  mirt::AddRays(parent, place, kit::kGold.WithAlpha(0.7f), kSecondsATurn);
}

SceneObject& AddShowpiece(SceneObject& parent, const Placement& place, Sprite picture) {
  SceneObject& showpiece = parent.AddChild("Showpiece", place);
  // The negative inset lets the rays reach beyond the picture, in proportion to its width: 210
  // gives -94.5. They are added before the icon so that they lie behind it.
  AddGoldRays(showpiece, ui::Fill(-0.45f * place.size.x));
  SceneObject& icon = kit::Picture(showpiece, "Icon", ui::Fill(), picture).Object();
  // Starting at -4 lets the swing to 4 and back pass evenly through upright.
  icon.SetRotation(-4);
  tween::Rotate(icon, 4, 1.3f).Curve(Ease::InOutSine).PingPong().InRealTime();
  Breathe(icon);
  return showpiece;
}

void Breathe(SceneObject& object, float scale) {
  tween::Scale(object, scale, 0.7f).Curve(Ease::InOutSine).PingPong().InRealTime();
}

void Bump(SceneObject& object) {
  // A tween still running from an earlier call would write the scale at the same time as the new
  // one, so it is cancelled first.
  tween::Cancel(object);
  object.SetScale(1.3f);
  tween::Scale(object, 1, 0.3f).Curve(Ease::OutBack).InRealTime();
}

void PopIn(SceneObject& object, float delay) {
  // Set at once, not by the tween, so that the object stays unseen during the delay.
  object.SetScale(0);
  tween::Scale(object, 1, 0.4f).Delay(delay).Curve(Ease::OutBack).InRealTime();
}

}  // namespace mirt::match3
