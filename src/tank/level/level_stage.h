#pragma once

#include "core/state/ids.h"
#include "engine/time/routine.h"
#include "screens/hud/hud.h"

namespace mirt {

class Backdrop;
class Canvas;
class Toolbar;

// The parts of the tank scene that only the level itself handles. It knows the HUD, so no other
// header may include it.
struct LevelStage : Hud {
  ButtonToolBar& Slot(E_ButtonToolBarId id) const { return *scriptButtons[ToInt(id)]; }

  Handle<Canvas> canvas;
  Handle<Backdrop> backdrop;
  Handle<Toolbar> toolbar;  // none in a Zen tank
  Handle<SceneObject> teleports;
  bool isShowingToolBarFoodVTTank = false;
  bool isPopulated = false;
  RoutineHandle covering;  // waits for a panel to cover the tank
};

}  // namespace mirt
