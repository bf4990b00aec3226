/*
 * Builds the toggle, the slider and the input field. The engine's control sits on the outer object
 * and holds the value, while a look component on the face reads it late in each frame and moves
 * the knob to match. Nothing flows back from the looks to the controls. The knob is made last,
 * after the groove or bar that it lies over.
 */
#include "kit/controls.h"

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "engine/ui/place.h"
#include "kit/bars.h"
#include "kit/basics.h"
#include "kit/pressable.h"
#include "kit/tone_art.h"

namespace mirt::kit {
namespace {

constexpr float kKnobSide = 80;
constexpr float kHeldKnobScale = 0.9f;
constexpr float kSwitchSeconds = 0.12f;

class SwitchLook : public Component {
 public:
  SwitchLook(ui::Toggle& toggle, ui::Image& lit, SceneObject& knob)
      : toggle_(toggle), lit_(lit), knob_(knob) {}

  // Jumps to the toggle's state, so a switch that starts on doesn't slide there.
  void OnStart() override { Show(toggle_->IsOn() ? 1 : 0); }
  // Moves by the share of 0.12 seconds that the frame took: at 60 frames a second about 0.14, or 8
  // frames from end to end. A toggle switched back midway turns round from where the knob is.
  void OnLateFrame() override {
    const float step = RealFrameSeconds() / kSwitchSeconds;
    Show(Clamp01(travel_ + (toggle_->IsOn() ? step : -step)));
  }

 private:
  void Show(float travel) {
    travel_ = travel;
    // A face 150 wide gives (150 - 80) / 2 + 4 = 39, so at either end the knob stands 4 out over
    // the edge.
    const float reach = (Object().GetRect().Size().x - kKnobSide) / 2 + 4;
    knob_->GetRect().SetAnchoredPosition({Lerp(-reach, reach, travel), 0});
    lit_->color.a = travel;
    lit_->look.saturation = toggle_->IsInteractable() ? 1 : 0;
  }

  Handle<ui::Toggle> toggle_;
  Handle<ui::Image> lit_;
  Handle<SceneObject> knob_;
  float travel_ = 0;
};

class SliderLook : public Component {
 public:
  SliderLook(ui::Slider& slider, Bar& bar, SceneObject& knob)
      : slider_(slider), bar_(bar), knob_(knob) {}

  void OnStart() override { OnLateFrame(); }
  void OnLateFrame() override {
    // The knob's centre stays half a knob from each end: on a slider of 480 it runs from -200 to
    // 200.
    const float travel = Object().GetRect().Size().x - kKnobSide;
    knob_->GetRect().SetAnchoredPosition({(slider_->Fraction() - 0.5f) * travel, 0});
    knob_->SetScale(slider_->IsDown() ? kHeldKnobScale : 1);
    bar_->SetFraction(slider_->Fraction());
  }

 private:
  Handle<ui::Slider> slider_;
  Handle<Bar> bar_;
  Handle<SceneObject> knob_;
};

SceneObject& Knob(SceneObject& parent) {
  return Plate(parent, "Knob", ui::Centre().Sized(kKnobSide, kKnobSide), "kit/Knob"_sprite)
      .Object();
}

// Across the middle of the parent, less a margin on each side.
constexpr Placement MiddleBand(float height, float margin) {
  // On a stretched axis the size is added to the parent's: a margin of 18 in a width of 480 leaves
  // 444.
  return {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .size = {-2 * margin, height}};
}

}  // namespace

ui::Toggle& Toggle(SceneObject& parent, std::string name, const Placement& place) {
  SceneObject& face = AddFace(parent, std::move(name), OrSized(place, {150, kSmallestPress}));
  auto& toggle = face.Parent()->Add<ui::Toggle>();
  AddFeedback(toggle, face);
  SceneObject& groove = Plate(face, "Groove", MiddleBand(66, 0), "kit/Groove"_sprite).Object();
  ui::Image& lit = Plate(groove, "Lit", ui::Fill(4), ArtOf(Tone::Green).pill);
  face.Add<SwitchLook>(toggle, lit, Knob(face));
  return toggle;
}

ui::Slider& Slider(SceneObject& parent, std::string name, const Placement& place,
                   ui::SliderRange range) {
  SceneObject& face = AddFace(parent, std::move(name), OrSized(place, {480, kSmallestPress}));
  // Half a knob is the same distance that `SliderLook` keeps free at each end. Change the two
  // together, or the knob and the slider's own reckoning may part.
  auto& slider = face.Parent()->Add<ui::Slider>(range, kKnobSide / 2);
  Bar& bar = ProgressBar(face, "Bar", MiddleBand(44, 18));
  face.Add<SliderLook>(slider, bar, Knob(face));
  return slider;
}

ui::InputField& InputField(SceneObject& parent, std::string name, const Placement& place) {
  auto& plate = Plate(parent, std::move(name), OrSized(place, {640, 96}), "kit/Field"_sprite);
  return plate.Object().Add<ui::InputField>(kPanelText.Sized(44), 30);
}

}  // namespace mirt::kit
