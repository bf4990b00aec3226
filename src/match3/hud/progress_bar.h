#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt {
class Text;
namespace kit {
class Bar;
}
}  // namespace mirt

namespace mirt::match3 {

// The score, and a bar on which it climbs to the level's three stars.
class ProgressBarScript : public Component {
 public:
  Handle<Text> textScore;
  Handle<kit::Bar> slider;
  std::array<Handle<SceneObject>, 3> lights;

 private:
  void OnLateFrame() override;
  void CheckStars();

  float shownScore_ = 0;
};

// For the level that is loaded.
ProgressBarScript& BuildProgressBar(SceneObject& parent, const Placement& place, Text& textScore);

}  // namespace mirt::match3
