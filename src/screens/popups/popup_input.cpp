/*
 * Asks for a line of text and gives it to the caller's action. `Init` fills the popup and focuses
 * the field; OK and Cancel both end in `HideOut`.
 */
#include "screens/popups/popup_input.h"

#include "core/audio/sound.h"
#include "core/localization/localize.h"
#include "core/ui/placing.h"

namespace mirt {

PopupInput& UtilsMirt::ShowPopupInput(InputOptions options) {
  PopupInput& input = ShowPopupTemplate(BuildPopupInput, options.parent);
  input.Init(std::move(options));
  return input;
}

void PopupInput::Init(InputOptions options) {
  textTitle->SetText(std::move(options.title));
  textContent->SetText(std::move(options.content));
  LocalizeUnlessGiven(*textButtonOk, ScriptLocalization::OK, std::move(options.textButtonOk));
  actionButtonOk = std::move(options.actionButtonOk);
  inputField->Placeholder().SetText(std::move(options.placeholder));
  inputField->SetText(options.defaultInput);
  inputField->Focus();
}

void PopupInput::ActionButtonOk() {
  if (popup->IsClosing()) return;  // The return key comes here too, past the frame's guard.
  PlayClick();
  // Runs before the popup closes, with the text as it stands, even if that is empty.
  actionButtonOk(inputField->GetText());
  HideOut();
}

void PopupInput::ActionButtonCancel() {
  PlayClick();
  HideOut();
}

void PopupInput::HideOut() {
  // Gives up the focus that `Init` took, before the popup starts to close.
  inputField->Blur();
  popup->Close();
}

}  // namespace mirt
