#pragma once

#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace mirt {

class Text;
namespace kit {
class CellButton;
class Popup;
}  // namespace kit

struct ButtonLanguage {
  std::string_view code;
  Handle<kit::CellButton> button;
};

// Changes the language as soon as a flag is pressed. Storing it is left to whoever opened it.
class PopupLanguage : public Component {
 public:
  // `confirmed` runs on OK.
  static PopupLanguage& Open(Action confirmed);
  // Makes it come from the right instead of growing. Before its first frame.
  void SlideIn();

  void ActionButtonLanguage(std::string_view code);
  void ActionButtonOk();

  void OnStart() override { ShowLanguage(); }

  Handle<kit::Popup> popup;
  Handle<SceneObject> goPopup;
  Handle<Text> textTitle;
  Handle<Text> textButtonOK;
  std::vector<ButtonLanguage> buttons;

 private:
  void ShowLanguage();

  Action confirmed_;
};

PopupLanguage& BuildPopupLanguage(SceneObject& parent);

// A notice each day that the game is not played, which a first launch asks for once the language
// has been chosen, if notifications are allowed.
void ScheduleDailyReminder();

}  // namespace mirt
