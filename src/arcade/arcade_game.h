#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace mirt {
class PopupRewardGems;
class Text;
}  // namespace mirt

namespace mirt::kit {
class Bar;
}

namespace mirt::arcade {

// The result panel.
struct KepLevelComplete {
  Handle<Text> textScore;
  Handle<Text> textBest;
  Handle<PopupRewardGems> popupRewardGems;
};

// What the arena and the gallery do alike: the pause, the end of the game, its best score and its
// reward, and the way out.
class ArcadeGame : public Component {
 public:
  void Pause();
  virtual void Unpause();
  void Restart();
  void MainMenu();

  int Score() const { return score; }
  int CurrentLevel() const { return currentLevel; }
  bool IsGameOver() const { return isGameOver_; }

  std::string_view mainMenuLevelName;
  Handle<SceneObject> gameCanvas;
  Handle<SceneObject> pauseCanvas;
  Handle<SceneObject> gameOverCanvas;
  Handle<Text> scoreText;
  Handle<Text> levelText;
  Handle<kit::Bar> progressCanvas;
  KepLevelComplete kepLevelComplete;

 protected:
  virtual int GemsRewarded() const = 0;
  // The arena stores it as a decimal and the gallery as a whole number.
  virtual void StoreHighScore(std::string_view key) const = 0;

  // Counts the start delay down, and tells whether it had run out before this frame.
  bool WaitOutStartDelay();
  bool IsStarting() const { return startDelay_ > 0; }
  bool IsPaused() const { return isPaused_; }
  void AnswerPauseKey();
  void AnswerGameOverKeys();

  // Shows the score as far as it has been counted, and the way from one threshold to the next.
  void ShowScore(float counted, int levelStart, int levelEnd) const;
  // Only the first call counts.
  void GameOver(float delay);

  int score = 0;
  int currentLevel = 0;

 private:
  void OnCreate() override;
  // The player may leave or quit before the result has been shown.
  void OnBackground() override { PayOnce(); }
  void OnDestroy() override { PayOnce(); }

  Routine ShowResult(float delay);
  void RecordHighScore();
  void PayOnce();
  bool IsCovered() const;

  std::string highScoreKey_;
  int highScore_ = 0;
  float startDelay_ = 1;
  bool isPaused_ = false;
  bool isGameOver_ = false;
  bool isPaid_ = false;
  int gemsOwed_ = 0;
};

// Counts `secondsLeft` down; the frame after it has run out is due, and starts it again.
bool IsDue(float& secondsLeft, float period);

int StoredHighScore(std::string_view gameScene);

}  // namespace mirt::arcade
