#pragma once

#include <string_view>

#include "pairconnect/boost.h"
#include "pairconnect/rules/missions.h"
#include "pairconnect/scene_singleton.h"

namespace mirt::pairconnect {

class GameController;
class Screens;

// Runs one level at a time: its clock, its score, its end and what follows.
class GameMgr : public SceneSingleton<GameMgr> {
 public:
  enum class Phase { Idle, Playing, Paused, Won, Lost };

  Phase GetPhase() const { return phase_; }
  // The clock runs and the tiles take taps.
  bool IsPlay() const { return phase_ == Phase::Playing && !isWatchingAd; }

  // Starts the current level of the current mission.
  void PlayGame();
  void PauseGame();
  void ResumeGame();
  void ReplayGame();
  void QuitGame();

  // Spends a shuffle. With none left the level is lost.
  void UpdateSwap();
  void LeveFinish();

  void GameOver_Win_Next();
  void GameOver_Win_Replay();
  void GameOver_Win_Menu();
  void GameOver_Lose_Replay();
  void GameOver_Lose_Menu();
  void ShowLeaderboard();

  void OnFrame() override;

  Handle<GameController> gameController;
  Handle<Screens> screens;
  Handle<Boost> hint;
  Handle<Boost> swap;

  Level currentLevel;
  float timePlay = 0;
  float timeCurrent = 0;
  int scoreTotal = 0;
  bool isWatchingAd = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetScore(int score);
  void EndLevel(Phase result);
  void LevelFailed(bool isTimesup);
  // False when that result has been answered already.
  bool LeaveResult(Phase result, std::string_view button);
  void ReturnToList(Phase result);
  void GoHome(bool isAnimManually);

  Phase phase_ = Phase::Idle;
};

}  // namespace mirt::pairconnect
