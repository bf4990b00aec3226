#pragma once

#include <string>

#include "engine/base/callback.h"

// Defined in screens/popups/.
namespace mirt {

class PopupAlert;
class SceneObject;

struct AlertOptions {
  std::string title;
  std::string content;
  bool isConfirm = false;  // There is a Cancel button too.
  Action actionButtonOk;
  Action actionButtonCancel;
  std::string textButtonOk;  // Empty for the usual word.
  std::string textButtonCancel;
  SceneObject* parent = nullptr;  // None for the scene's canvas.
  bool isCartoon = false;         // The look of the mini-games.
  bool willHide = true;           // OK closes it.
};

namespace UtilsMirt {

PopupAlert& ShowPopupAlert(AlertOptions options);

}  // namespace UtilsMirt
}  // namespace mirt
