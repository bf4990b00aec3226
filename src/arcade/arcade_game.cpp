/*
 * Runs a round of an arcade game from its start delay to the payment of its gems. The derived game
 * supplies the score and calls GameOver(), which saves the record, registers the gems as owed and
 * starts ShowResult(). That routine swaps the canvases and pays through PayOnce(), which also runs
 * when the player leaves early. The canvases and texts must be set before play, as BuildGameView()
 * does.
 */
#include "arcade/arcade_game.h"

#include "arcade/controls.h"
#include "core/audio/sound.h"
#include "core/persistence/reward_owed.h"
#include "core/persistence/sync.h"
#include "core/scenes/navigation.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "kit/bars.h"
#include "platform/platform.h"
#include "screens/popups/popup_reward_gems.h"

namespace mirt::arcade {
namespace {

constexpr float kRewardDelay = 1.5f;
constexpr float kHighestScore = 1e9f;

std::string HighScoreKey(std::string_view gameScene) {
  return std::string(gameScene) + "HighScore";
}

}  // namespace

// The overshoot is dropped, not carried over. With a period of 0.5 and frames of 0.2, the timer
// goes 0.3, 0.1, -0.1, and the fourth call after a due one is due again.
bool IsDue(float& secondsLeft, float period) {
  const bool isDue = secondsLeft <= 0;
  secondsLeft = isDue ? period : secondsLeft - FrameSeconds();
  return isDue;
}

int StoredHighScore(std::string_view gameScene) {
  const float stored = platform::Services().GetPreferences().GetFloat(HighScoreKey(gameScene));
  // Clamped before rounding, so that a huge or negative stored value still gives a score that fits
  // an int.
  return RoundToInt(Clamp(stored, 0.0f, kHighestScore));
}

void ArcadeGame::OnCreate() {
  highScoreKey_ = HighScoreKey(SceneName());
  highScore_ = StoredHighScore(SceneName());
}

void ArcadeGame::Pause() {
  // Once the game is over, ShowResult() destroys both canvases used below.
  if (isGameOver_) return;
  PlayClick();
  isPaused_ = true;
  SetTimeScale(0);
  pauseCanvas->SetActive(true);
  gameCanvas->SetActive(false);
}

void ArcadeGame::Unpause() {
  isPaused_ = false;
  SetTimeScale(1);
  pauseCanvas->SetActive(false);
  gameCanvas->SetActive(true);
}

void ArcadeGame::Restart() {
  // Pause() may have left the time scale at 0, and the next scene must not begin frozen.
  SetTimeScale(1);
  LoadScene(SceneName());
}

void ArcadeGame::MainMenu() {
  SetTimeScale(1);
  LoadScene(mainMenuLevelName);
}

// The frame that uses up the delay still answers false: with 1 second and frames of 0.25, the
// fifth call is the first to give true.
bool ArcadeGame::WaitOutStartDelay() {
  if (!IsStarting()) return true;
  startDelay_ -= FrameSeconds();
  // The button pauses even now, and the key must be able to undo that.
  if (isPaused_) AnswerPauseKey();
  return false;
}

void ArcadeGame::AnswerPauseKey() {
  if (WasPausePressed() && !IsCovered()) isPaused_ ? Unpause() : Pause();
}

void ArcadeGame::AnswerGameOverKeys() {
  if (WasConfirmPressed() && !IsCovered()) Restart();
  if (WasPausePressed() && !IsCovered()) MainMenu();
}

// By the transition, an advertisement or an alert, which then has the keys.
bool ArcadeGame::IsCovered() const {
  // Samples the middle of the screen. A front receiver outside the view that holds the result
  // sheet counts as a cover; the game's own sheets lie inside it, and an empty list means nothing
  // is in the way.
  const auto receivers = ReceiversAt(ScreenSize() * 0.5f);
  return UtilsMirt::IsLeavingScene() ||
         (!receivers.empty() && !receivers.front()->IsWithin(*gameOverCanvas->Parent()));
}

void ArcadeGame::ShowScore(float counted, int levelStart, int levelEnd) const {
  // ShowResult() destroys this canvas, and the texts with it, while the score may still be
  // counting up.
  if (!gameCanvas) return;
  scoreText->SetText(std::to_string(CeilToInt(counted)));
  levelText->SetText(std::to_string(currentLevel + 1));
  progressCanvas->SetFraction((counted - static_cast<float>(levelStart)) /
                              static_cast<float>(levelEnd - levelStart));
}

// The reward is owed from the end of the game on, in case the game itself ends before it is paid.
void ArcadeGame::GameOver(float delay) {
  if (std::exchange(isGameOver_, true)) return;
  RecordHighScore();
  UtilsMirt::OweGemsUpTo(gemsOwed_, GemsRewarded());
  UtilsMirt::SyncNow();
  StartRoutine(ShowResult(delay));
}

Routine ArcadeGame::ShowResult(float delay) {
  co_await Seconds(delay);
  pauseCanvas->Destroy();
  gameCanvas->Destroy();
  gameOverCanvas->SetActive(true);
  PlaySound(acSound_LevelComplete);
  // The score may have risen during the delay; recording it again keeps the best from showing less
  // than the score.
  RecordHighScore();
  kepLevelComplete.textScore->SetText(std::to_string(score));
  kepLevelComplete.textBest->SetText(std::to_string(highScore_));

  co_await PlaySeconds(kRewardDelay);
  PayOnce();
}

void ArcadeGame::RecordHighScore() {
  if (score <= highScore_) return;
  highScore_ = score;
  StoreHighScore(highScoreKey_);
}

void ArcadeGame::PayOnce() {
  // The order of the tests matters. During play the first one returns before isPaid_ is touched,
  // so sending the game to the background does not use up the later payment.
  if (!isGameOver_ || std::exchange(isPaid_, true)) return;
  RecordHighScore();
  UtilsMirt::OweGemsUpTo(gemsOwed_, GemsRewarded());
  kepLevelComplete.popupRewardGems->Award(gemsOwed_);
}

}  // namespace mirt::arcade
