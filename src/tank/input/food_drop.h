#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace mirt {

// The glass of the tank. It takes every press that the user interface leaves, offers it to what
// lies below, and feeds or shoots unless one of those sets `GB.didHandlePointDown`.
class FoodDrop : public Component, public PointerReceiver {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  bool TakesDrags() const override { return true; }
  void OnDrag(const PointerEvent& event) override;
};

FoodDrop& BuildFoodDrop(SceneObject& parent);

namespace UtilsMirt {

// The tank's own answer to the press at `GB.pointerDownEventData`: a pellet or a shot.
void ProcessTouchOnBg();

}  // namespace UtilsMirt
}  // namespace mirt
