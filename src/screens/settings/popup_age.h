#pragma once

#include "engine/scene/component.h"

namespace mirt {

class Text;
namespace kit {
class Popup;
}
namespace ui {
class Image;
class Slider;
}  // namespace ui

class PopupAge : public Component {
 public:
  // From the splash it cannot be cancelled, and goes on to the privacy popup.
  static PopupAge& Open(bool isFromSplash);

  void ValueChangedSliderSound(float value);
  void ActionButtonOk();
  void ActionButtonCancel();

  void OnStart() override;

  Handle<kit::Popup> popup;
  Handle<ui::Slider> sliderSound;
  Handle<Text> textAge;
  Handle<SceneObject> buttonOK;
  Handle<SceneObject> buttonCancel;
  Handle<ui::Image> imgHand;

 private:
  void ShowAge();
  void StartHandLoop();

  bool isFromSplash_ = false;
  int ageOrigin_ = 0;
  bool didPrivacyChangeOrigin_ = false;
};

PopupAge& BuildPopupAge(SceneObject& parent);

}  // namespace mirt
