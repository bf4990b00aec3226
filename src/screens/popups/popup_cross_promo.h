#pragma once

#include "engine/scene/component.h"

namespace mirt {

class Text;
namespace kit {
class Popup;
}
namespace ui {
class Image;
}

// Shows the picture of the app that the remote configuration promotes.
class PopupCrossPromo : public Component {
 public:
  void Init();
  void ActionButtonOk();
  void ActionButtonCancel();

  Handle<kit::Popup> popup;
  Handle<ui::Image> promoImage;
  Handle<SceneObject> buttonOk;
  Handle<Text> textButtonOk;
};

PopupCrossPromo& BuildPopupCrossPromo(SceneObject& parent);

}  // namespace mirt
