#pragma once

#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt {

namespace kit {
class Bar;
}

// The run's score: against the level's goal in an adventure, and bare elsewhere. It follows the
// run by itself.
class BarScore : public Component {
 public:
  void Init();
  void UpdateSlider();

  Handle<kit::Bar> slider;
  Handle<SceneObject> goIcon;
  Handle<SceneObject> goIconHighlight;
  bool isFull = false;

  void OnLateFrame() override;

 private:
  void OnStart() override { Init(); }
  void ReachGoal();

  int goal_ = 0;
  int shown_ = 0;
};

BarScore& BuildBarScore(SceneObject& parent, const Placement& place);

}  // namespace mirt
