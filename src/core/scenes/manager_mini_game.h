#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace mirt {

// The ways out of a mini-game.
class ManagerMiniGame : public Component {
 public:
  // For an exit button: saves, clicks and goes to the main menu.
  void ExitMiniGame();
  void ExitMiniGameReally();

  Action actionSave;  // Match-three stores its lives and their timer here.
};

}  // namespace mirt
