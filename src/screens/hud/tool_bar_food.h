#pragma once

#include "core/state/object_ids.h"
#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt {

// A Zen tank's free food: two feeder fish and three treats.
class ToolBarFoodVTTank : public Component {
 public:
  void AddFeederFish(E_FishId fishId);
  void AddTreat(E_FoodQuality quality);
  void ActionButtonOK();
};

ToolBarFoodVTTank& BuildToolBarFoodVTTank(SceneObject& parent, const Placement& place);

}  // namespace mirt
