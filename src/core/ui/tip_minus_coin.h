#pragma once

#include "engine/base/ease.h"
#include "engine/scene/component.h"

namespace mirt {

namespace ui {
class Group;
}

// The price of a pellet, which floats up from where it was dropped and removes itself. Make it with
// `UtilsMirt::CreateTip` and give it a position before its first frame.
class TipMinusCoin : public Component {
 public:
  Handle<ui::Group> cgParent;

 private:
  void OnStart() override;
  void Rise(float pixels, float seconds, Ease ease);
  void Leave();
};

TipMinusCoin& BuildTipMinusCoin(SceneObject& parent);

}  // namespace mirt
