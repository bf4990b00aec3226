#pragma once

#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt {

class Text;
struct M_Reward;

namespace ui {
class Image;
}

// One leaf of the calendar: a shell that holds the day's reward until it is claimed.
class DayButtonScript : public Component {
 public:
  void ShowClaimed();
  void ShowDue();
  // The reward leaves its shell, and the leaf is sealed.
  void Celebrate();

  Handle<ui::Image> imagePage;
  Handle<SceneObject> goRays;
  Handle<SceneObject> goContainerReward;
  Handle<Text> rewardValue;
  Handle<SceneObject> goChecked;
};

// `dayNumber` counts from 1. A leaf that is higher than wide shows its reward larger.
DayButtonScript& BuildDayButton(SceneObject& parent, const Placement& place, int dayNumber,
                                const M_Reward& reward);

}  // namespace mirt
