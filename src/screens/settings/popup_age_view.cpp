/*
 * Builds the age popup and hands its parts to PopupAge, whose OnStart then decides which of them
 * are shown. The close button, the slider and OK are bound here to the methods that cancel, change
 * and store the age.
 */
#include "core/localization/terms.h"
#include "kit/kit.h"
#include "screens/settings/popup_age.h"

namespace mirt {
namespace {

// Starts at 1 because PopupAge takes 0 for an age not yet given.
constexpr ui::SliderRange kAges{.min = 1, .max = 70, .step = 1};

}  // namespace

PopupAge& BuildPopupAge(SceneObject& parent) {
  const auto frame = kit::PopupFrame(parent, "PopupAge", {.size = {1100, 720}});
  auto& age = frame.root.Add<PopupAge>();
  age.popup = frame.popup;
  kit::Title(frame.panel, ScriptLocalization::Age());
  age.buttonCancel = kit::CloseButton(frame.panel).OnPress(age, &PopupAge::ActionButtonCancel);
  kit::Label(frame.panel, "Question", ui::TopBand(-150, 80, 70),
             ScriptLocalization::Please_Enter_Your_Age(), kit::kHeadingText);

  SceneObject& dial = kit::Inset(frame.panel, "Dial", ui::Top(0, -290).Sized(280, 160));
  // The "?" stays until there is an age to show, from GB or from the slider.
  age.textAge = kit::Label(dial, "TextAge", ui::Fill(10), "?", kit::kHeadingText.Sized(110));
  age.sliderSound = kit::Slider(frame.panel, "SliderAge", ui::Bottom(0, 270).Sized(920, 88), kAges)
                        .OnChange(age, &PopupAge::ValueChangedSliderSound);
  age.buttonOK =
      kit::GreenButton(frame.panel, "ButtonOk", ui::Bottom(0, 115), ScriptLocalization::OK())
          .OnPress(age, &PopupAge::ActionButtonOk);
  // Starts near the left end of the slider, which reaches from -460 to 460, and StartHandLoop
  // moves it 150 to the right from here.
  age.imgHand = kit::Picture(frame.panel, "Hand", ui::Bottom(-385, 195), "items/Hand"_sprite);
  return age;
}

}  // namespace mirt
