#pragma once

#include <optional>
#include <vector>

#include "pairconnect/screens/ui_panel.h"

namespace mirt {
class PopupRewardGems;
class Text;
}  // namespace mirt

namespace mirt::pairconnect {

class GameMgr;

// A won level: the score counts up, the stars pop and the diamonds are paid. However early it is
// hidden, the app goes to the background or the game is left, they are paid once.
class LevelCompletePanel : public Component {
 public:
  // Owes the diamonds, in the frame of the win.
  void SetData(int levelNumber, int score, int starCount);
  void Show();
  void Hide();

  Handle<UIPanel> panel;
  Handle<Text> levelText;
  Handle<Text> scoreText;
  Handle<PopupRewardGems> popupRewardGems;
  std::vector<Handle<SceneObject>> stars;

 private:
  // The system may end an app in the background without a word, so they are paid now.
  void OnBackground() override { Award(); }
  void OnQuit() override { Settle(); }
  void OnDestroy() override { Settle(); }
  Routine AnimateScore();
  Routine PopStarsAndReward();
  void Award();
  void Settle();

  int score_ = 0;
  int starCount_ = 0;
  std::optional<int> gemsOwed_;
  bool isCounting_ = false;
};

class LevelFailedPanel : public Component {
 public:
  void Show(int levelNumber, bool isTimeUp);
  void Hide() { panel->SetVisible(false); }

  Handle<UIPanel> panel;
  Handle<Text> levelText;
  Handle<Text> reasonText;
};

LevelCompletePanel& BuildLevelCompletePanel(SceneObject& canvas, GameMgr& game);
LevelFailedPanel& BuildLevelFailedPanel(SceneObject& canvas, GameMgr& game);

}  // namespace mirt::pairconnect
