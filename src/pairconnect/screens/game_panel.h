#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirt {
class Text;
}

namespace mirt::ui {
class Button;
}

namespace mirt::kit {
class Bar;
}

namespace mirt::pairconnect {

class GameMgr;

struct BoostView {
  Handle<Text> countText;
  Handle<ui::Button> rewardedAdButton;
  Handle<Text> cooldownText;
};

// The HUD. A level is dealt while its pieces are off the screen, so it listens from an object that
// is always active.
class GamePanel : public Component {
 public:
  Handle<kit::Bar> timeBar;
  Handle<Text> textTime;
  Handle<Text> scoreText;
  Handle<Text> levelText;
  BoostView hint;
  BoostView swap;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// "01:15", or from an hour on "01:02:05".
std::string TimeText(float seconds);
// "Level 7".
std::string LevelText(int number);

// Puts the hint and the shuffle on `board`, and gives the top bar, which is hidden.
SceneObject& BuildHud(SceneObject& canvas, SceneObject& board, GameMgr& game, GamePanel& hud);

}  // namespace mirt::pairconnect
