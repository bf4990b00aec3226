#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/ui/input_field.h"
#include "kit/popup.h"

namespace mirt {

struct InputOptions {
  std::string title;
  std::string content;
  std::string defaultInput;
  std::string placeholder;
  Callback<const std::string&> actionButtonOk;  // Gets what was typed.
  std::string textButtonOk;                     // Empty for the usual word.
  SceneObject* parent = nullptr;                // None for the scene's canvas.
};

// A question that is answered with a line of text.
class PopupInput : public Component {
 public:
  void Init(InputOptions options);
  void ActionButtonOk();
  void ActionButtonCancel();
  void HideOut();

  Handle<kit::Popup> popup;
  Handle<Text> textTitle;
  Handle<Text> textContent;
  Handle<Text> textButtonOk;
  Handle<ui::InputField> inputField;
  Callback<const std::string&> actionButtonOk;
};

PopupInput& BuildPopupInput(SceneObject& parent);

namespace UtilsMirt {

PopupInput& ShowPopupInput(InputOptions options);

}  // namespace UtilsMirt
}  // namespace mirt
