#pragma once

#include "engine/scene/component.h"
#include "match3/wheel/wheel_rules.h"

namespace mirt {
class Text;
namespace kit {
class Popup;
}
namespace ui {
class Button;
}
}  // namespace mirt

namespace mirt::match3 {

// The lucky wheel's popup.
class BonusSpin : public Component {
 public:
  void BuyStartSpin();

  Handle<kit::Popup> popup;
  Handle<SceneObject> wheel;
  Handle<SceneObject> tongue;  // The pointer, which the pegs flick aside.
  Handle<SceneObject> shine;
  Handle<ui::Button> buyButton;
  Handle<ui::Button> closeButton;

 private:
  void OnStart() override;
  Routine Spin();
  void Turn(float degrees);

  float turned_ = 0;
  double nextTick_ = 0;
};

BonusSpin& BuildBonusSpin(SceneObject& parent);
// The wheel with its prizes, 740 pixels across.
SceneObject& AddWheel(SceneObject& parent);

}  // namespace mirt::match3
