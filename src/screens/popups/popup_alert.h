/*
 * Declares the alert and its two builders, which wire the handles that `Init` writes to.
 */
#pragma once

#include "core/ui/alert.h"
#include "engine/text/text.h"
#include "kit/popup.h"

namespace mirt {

// A message, or a question with two answers. Opened by `UtilsMirt::ShowPopupAlert`.
class PopupAlert : public Component {
 public:
  // Call it after a builder has set the handles; it also decides which of Cancel and the cross are
  // shown.
  void Init(AlertOptions options);
  void ActionButtonOk();
  void ActionButtonCancel();
  void ActionButtonClose() { HideOut(); }
  void HideOut();

  Handle<kit::Popup> popup;
  Handle<Text> textTitle;
  Handle<Text> textContent;
  Handle<Text> textButtonOk;
  Handle<Text> textButtonCancel;
  Handle<SceneObject> goButtonCancel;
  Handle<SceneObject> goButtonClose;
  Action actionButtonOk;
  Action actionButtonCancel;
  // Concerns OK alone: Cancel and the cross close the popup either way.
  bool willHide = true;

 private:
  void OnStart() override;
};

PopupAlert& BuildPopupAlert(SceneObject& parent);
PopupAlert& BuildPopupAlertCartoon(SceneObject& parent);

}  // namespace mirt
