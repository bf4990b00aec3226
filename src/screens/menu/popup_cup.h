/*
 * Declares the cup popup, whose handles BuildPopupCup fills in and whose opening starts Celebrate.
 */
#pragma once

#include <array>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace mirt {

namespace kit {
class Popup;
}

// Celebrates the finished adventure.
class PopupCup : public Component {
 public:
  void ActionButtonClose();
  void Celebrate() { StartRoutine(RaiseCup()); }

  Handle<kit::Popup> popup;
  Handle<SceneObject> goStatue;
  Handle<SceneObject> goContent;
  // RaiseCup lights them in this order and takes a wait for each from its own table, so the sizes
  // must agree.
  std::array<Handle<SceneObject>, 5> goFireworks;
  Action actionButtonClose;

 private:
  void OnStart() override;
  Routine RaiseCup();
};

PopupCup& BuildPopupCup(SceneObject& parent);

namespace UtilsMirt {

void ShowPopupCup(Action actionButtonClose, SceneObject* parent = nullptr);

}  // namespace UtilsMirt
}  // namespace mirt
