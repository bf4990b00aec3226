#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace mirt {

namespace ui {
class Group;
}

// Hands over the coins that the very first level starts with, and then begins its introduction.
class PopupMoneyFirst : public Component {
 public:
  void ActionButtonOk();

  Vec2 destinationCoin;  // in the world: `BarMoneyGreen::IconPosition`

  Handle<SceneObject> goPopup;
  Handle<ui::Group> cgBackgroundDim;
  Handle<ui::Group> cgCoin;

 private:
  void OnStart() override;
  void HideOut();
  void Pay();

  bool isClosing_ = false;
};

PopupMoneyFirst& BuildPopupMoneyFirst(SceneObject& parent);

}  // namespace mirt
