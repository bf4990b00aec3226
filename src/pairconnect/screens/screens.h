#pragma once

#include "engine/scene/component.h"

namespace mirt::ui {
class Group;
}

namespace mirt::pairconnect {

class LevelCompletePanel;
class LevelFailedPanel;

// Slides the lists, the game and what surrounds them on and off the screen.
class Screens : public Component {
 public:
  void ShowLevels();
  void ShowPanelMissionsFromLevels();
  // From the list of levels to the game, and back.
  void NowPlay();
  void NowQuitPlay();
  void ShowGame();
  void HideGame();
  // The top bar.
  void ShowGuiPlaying();
  void HideGuiPlaying();
  void ActionButtonShowGuide();
  void ActionButtonHideGuide();

  // Each of these is in its place at an anchored position of zero.
  Handle<SceneObject> goScenery;
  Handle<SceneObject> goButtonsSettings;
  Handle<SceneObject> goButtonsBottom;
  Handle<SceneObject> goPanelTop;
  Handle<SceneObject> goPanel_Missions;
  Handle<SceneObject> goPanel_Levels;
  Handle<SceneObject> goPanel_Game;

  Handle<ui::Group> cgPanel_Guide;
  Handle<LevelCompletePanel> win;
  Handle<LevelFailedPanel> loss;
};

}  // namespace mirt::pairconnect
