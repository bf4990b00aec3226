#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirt::kit {
class Popup;
}

namespace mirt::match3 {

class BoostIcon;

// Shows a level's goals, lets the player choose boosts, and starts it.
class MenuPlay : public Component {
 public:
  void Play();

  Handle<kit::Popup> popup;
  std::vector<Handle<BoostIcon>> boosts;

 private:
  void Start();
};

// Does nothing, but for a logged error, when there is no such level.
void OpenMenuPlay(int level);
// For the level that is loaded.
MenuPlay& BuildMenuPlay(SceneObject& parent);

}  // namespace mirt::match3
