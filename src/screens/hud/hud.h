#pragma once

#include <array>

#include "engine/base/handle.h"

namespace mirt {

class BarMoneyGreen;
class BarMoneyYellow;
class BarScore;
class ButtonGun;
class ButtonToolBar;
class ButtonsBuyGun;
class GuideGun;
class SceneObject;
class StagePause;
class Text;
class TimerCountDown;
class ToolBarFoodVTTank;

namespace ui {
class Group;
}

// How much of the screen's left side the toolbar takes, in canvas pixels.
inline constexpr float kToolBarWidth = 194;

// Everything that is drawn over the tank. The level driver fills it and says what shows.
struct Hud {
  Handle<SceneObject> toolBarFish;
  Handle<ui::Group> cgToolBarFish;
  std::array<Handle<ButtonToolBar>, 7> scriptButtons;  // by slot

  Handle<BarMoneyGreen> barMoneyGreen;
  Handle<ui::Group> cgBarMoneyGreen;
  Handle<BarMoneyYellow> barMoneyYellow;
  Handle<ui::Group> cgBarMoneyYellow;
  Handle<BarScore> barScore;
  Handle<ui::Group> cgBarScore;

  Handle<Text> textLevelName;
  Handle<TimerCountDown> timerCountDown;  // writes into the title once it is started
  Handle<SceneObject> buttonPause;

  // These start switched off.
  Handle<ButtonGun> buttonGun;
  Handle<ButtonsBuyGun> buttonsBuyGun;
  Handle<ToolBarFoodVTTank> toolBarFoodVTTank;
  Handle<ui::Group> cgToolBarFoodVTTank;
  Handle<StagePause> stagePause;

  Handle<GuideGun> guideGun;
};

// Laid out for `GB.modeGame`: a Zen tank has its diamond bar where the others have their coins.
Hud BuildHud(SceneObject& canvas);

// Lifts the title above the level-complete screen, and clears away what would show through it.
void RaiseLevelTitle(const Hud& hud);

}  // namespace mirt
