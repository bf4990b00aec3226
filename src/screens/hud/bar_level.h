#pragma once

#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt {

class Text;

namespace kit {
class Bar;
}
namespace ui {
class Group;
}

// The player's level, and the score towards the next.
class BarLevel : public Component {
 public:
  void Init() { UpdateSlider(); }
  void UpdateSlider();

  Handle<ui::Group> cgBarLevel;
  Handle<kit::Bar> sliderLevel;
  Handle<Text> textBarLevelLevel;
};

// 380 x 56 unless sized. The level's badge reaches over the left end.
BarLevel& BuildBarLevel(SceneObject& parent, const Placement& place);

}  // namespace mirt
