#pragma once

#include "engine/scene/component.h"

namespace mirt::match3 {

// Answers the driver's events with the HUD, the banners and the popups.
class MenuReference : public Component {
 public:
  Handle<SceneObject> canvasBack;
  Handle<SceneObject> canvasHud;

 private:
  void OnCreate() override;
  void OnBackground() override;
  void ShowPlayField();
};

}  // namespace mirt::match3
