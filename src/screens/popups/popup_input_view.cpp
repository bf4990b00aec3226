/*
 * Builds the input popup and ties both ways of submitting to one handler.
 */
#include "core/localization/localize.h"
#include "kit/kit.h"
#include "screens/popups/popup_input.h"

namespace mirt {

PopupInput& BuildPopupInput(SceneObject& parent) {
  const auto frame = kit::PopupFrame(parent, "PopupInput", {.size = {1000, 600}});
  auto& input = frame.root.Add<PopupInput>();
  input.popup = frame.popup;
  input.textTitle = kit::Title(frame.panel);
  input.textContent = kit::Label(frame.panel, "Content", ui::TopBand(-172, 140, 80));
  input.inputField = kit::InputField(frame.panel, "InputField", ui::Centre(0, -14).Sized(720, 96));
  // Submitting from the keyboard does the same as the OK button, so the closing check belongs in
  // the handler.
  input.inputField->submitted.Connect(input, &PopupInput::ActionButtonOk);

  // Worded here, as `InputOptions` has no text for Cancel. The label of OK is left to `Init`,
  // where the caller may replace it.
  Localize(kit::RedButton(frame.panel, "ButtonCancel", ui::Bottom(-184, 116)),
           ScriptLocalization::Cancel)
      .OnPress(input, &PopupInput::ActionButtonCancel)
      .OnBackKey();
  input.textButtonOk = kit::GreenButton(frame.panel, "ButtonOk", ui::Bottom(184, 116))
                           .OnPress(input, &PopupInput::ActionButtonOk)
                           .label;
  return input;
}

}  // namespace mirt
