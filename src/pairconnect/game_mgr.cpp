/*
 * Drives a level through the phases held in phase_: PlayGame starts it, OnFrame runs the clock,
 * and the board reports back through LeveFinish when it is cleared or UpdateSwap when it needs a
 * shuffle. Points arrive as UpdateScore events and leave as UpdateScoreTotal. The result panels'
 * buttons pass through LeaveResult before they replay, go on or return to the list.
 */
#include "pairconnect/game_mgr.h"

#include "core/audio/sound.h"
#include "core/persistence/sync.h"
#include "core/services/analytics.h"
#include "core/services/cross_promo.h"
#include "core/services/leaderboards.h"
#include "core/services/manager_ads.h"
#include "core/state/gb.h"
#include "core/state/remote_data.h"
#include "core/utils/delay.h"
#include "pairconnect/board/game_controller.h"
#include "pairconnect/mission_manager.h"
#include "pairconnect/screens/result_panels.h"
#include "pairconnect/screens/screens.h"
#include "pairconnect/screens/ui_manager.h"

namespace mirt::pairconnect {
namespace {

using EventDispatcher::PostEvent;

constexpr float kWinPanelDelay = 1.5f;
constexpr float kMenuDelay = 0.25f;

// How often a return to the list is followed by a promotion or an advertisement.
struct Cadence {
  int count;
  int promotionAt;
  // A pointer to a member, so the switch is read from the remote data only when it is needed.
  bool M_RemoteData::* isPromotionOn;
  int interstitialStart;
  int interstitialStep;
};

Cadence WinCadence() {
  return {GB.winsOnet, GB.FREQUENCY_CROSS_PROMO_WIN, &M_RemoteData::isAtWinOnet,
          GB.FREQUENCY_ADS_INTERSTITIAL_WIN_START, GB.FREQUENCY_ADS_INTERSTITIAL_WIN_STEP};
}

Cadence LossCadence() {
  return {GB.lossesOnet, GB.FREQUENCY_CROSS_PROMO_LOSS, &M_RemoteData::isAtLostOnet,
          GB.FREQUENCY_ADS_INTERSTITIAL_LOSS_START, GB.FREQUENCY_ADS_INTERSTITIAL_LOSS_STEP};
}

void Advertise(const Cadence& cadence) {
  // Only on exactly this count. The promotion takes the advertisement's turn even if it then turns
  // out to be switched off, and nothing is shown.
  if (cadence.count == cadence.promotionAt) {
    CrossPromo& promo = CrossPromo::Instance();
    // Readiness is tested first, because the second half dereferences the remote data.
    if (promo.IsRemoteDataReady() && *GB.mRemoteData.*cadence.isPromotionOn) {
      promo.ShowCrossPromoPopupNext();
    }
  } else if (ManagerAds::IsInterstitialDue(cadence.count, cadence.interstitialStart,
                                           cadence.interstitialStep)) {
    ManagerAds::ShowAdInterstitial();
  }
}

void SubmitScoreLeaderboard(int score) {
  UtilsMirt::SubmitScoreToLeaderboard(CS::LEADERBOARD_ID_ONET, score);
}

}  // namespace

void GameMgr::OnEnable() {
  // The points must be posted as an int: std::get throws on a float, and the dispatcher would then
  // drop this listener.
  const auto addScore = [this](EventValue points) { SetScore(scoreTotal + std::get<int>(points)); };
  EventDispatcher::RegisterListener(EventID::UpdateScore, {*this, addScore});
}

void GameMgr::OnDisable() { EventDispatcher::RemoveListener(EventID::UpdateScore, *this); }

void GameMgr::PlayGame() {
  currentLevel = MissionManager::Instance().GetCurrentLevelData();
  // Both start equal, so the share of time posted each frame falls from 1. The boosts' cooldowns
  // below depend on timePlay.
  timePlay = timeCurrent = TimeFor(currentLevel);
  phase_ = Phase::Playing;
  for (Boost* boost : {hint, swap}) {
    // Before InitMap, which spends a shuffle at once if the deal has no pair to join.
    boost->Refill();
    boost->PostCount();
    boost->ResetCooldown();
  }
  UIManager::Instance().ShowPage(Page::GamePage);
  gameController->InitMap(currentLevel);
  PostEvent(EventID::UpdateLevel, currentLevel.ID + 1);
  SetScore(0);
}

void GameMgr::OnFrame() {
  if (!IsPlay()) return;
  hint->CoolDown(FrameSeconds());
  swap->CoolDown(FrameSeconds());
  timeCurrent -= FrameSeconds();
  PostEvent(EventID::UpdateTime, timeCurrent / timePlay);
  PostEvent(EventID::UpdateTimeText, timeCurrent);
  // The clock can overshoot within a frame, so the last values posted may lie slightly below zero.
  if (timeCurrent <= 0) LevelFailed(true);
}

void GameMgr::SetScore(int score) {
  scoreTotal = score;
  GameDataMgr::SubmitHighScore(score);
  PostEvent(EventID::UpdateScoreTotal, score);
}

void GameMgr::UpdateSwap() {
  GameDataMgr::SetSwap(GameDataMgr::Swap() - 1);
  // Running out is only noticed on the next need: going from 1 to 0 is fine, and from 0 to -1
  // loses the level.
  if (GameDataMgr::Swap() < 0) return LevelFailed(false);
  swap->PostCount();
}

void GameMgr::EndLevel(Phase result) {
  // The phase changes first, then any open offer is closed, so that it does not outlast the level.
  phase_ = result;
  hint->WithdrawOffer();
  swap->WithdrawOffer();
}

void GameMgr::LeveFinish() {
  ++GB.winsOnet;
  EndLevel(Phase::Won);
  // Replaces the running score with the final one, which also takes in the time left.
  SetScore(FinalScore(currentLevel, scoreTotal, timeCurrent));
  // SetScore has already submitted this score, so a new record equals the high score here; a plain
  // "greater than" would miss it.
  if (scoreTotal >= GameDataMgr::HighScore()) SubmitScoreLeaderboard(scoreTotal);

  const LevelState levelState = GetLevelStateFromTime(timeCurrent, timePlay);
  FinishLevel(currentLevel);
  SaveLevelState(currentLevel, levelState);

  // IDs count from 0, the panel from 1.
  screens->win->SetData(currentLevel.ID + 1, scoreTotal, StarsOf(levelState));
  // After the score, the progress and the level's state have been stored, so that the sync can
  // include them.
  UtilsMirt::SyncNow();
  // Longer than the 0.7 seconds for which the last pair trembles, so its effects can be seen
  // before the game is hidden.
  DoDelay(*this, kWinPanelDelay, [this] {
    screens->HideGame();
    screens->win->Show();
  });
}

void GameMgr::LevelFailed(bool isTimesup) {
  ++GB.lossesOnet;
  EndLevel(Phase::Lost);
  SubmitScoreLeaderboard(scoreTotal);
  screens->HideGame();
  screens->loss->Show(currentLevel.ID + 1, isTimesup);
}

void GameMgr::PauseGame() {
  if (!IsPlay()) return;
  PlayClick();
  UIManager::Instance().ShowPage(Page::PausePage);
  phase_ = Phase::Paused;
  screens->HideGuiPlaying();
}

void GameMgr::ResumeGame() {
  if (phase_ != Phase::Paused) return;
  PlayClick();
  UIManager::Instance().ShowPage(Page::GamePage);
  phase_ = Phase::Playing;
  screens->ShowGuiPlaying();
}

void GameMgr::ReplayGame() {
  PlayClick();
  PlayGame();
  screens->ShowGuiPlaying();
  screens->ShowGame();
}

void GameMgr::QuitGame() {
  PlayClick();
  screens->HideGame();
  GoHome(false);
}

void GameMgr::GoHome(bool isAnimManually) {
  phase_ = Phase::Idle;
  // Stops removals still under way, which would otherwise go on working on a board that has been
  // left.
  gameController->Reset();
  UIManager::Instance().ShowPage(Page::LevelPage, isAnimManually);
  screens->NowQuitPlay();
}

bool GameMgr::LeaveResult(Phase result, std::string_view button) {
  // The first button to get through sets the phase to Idle, so a second tap, or another button of
  // the same panel, is refused.
  if (phase_ != result) return false;
  phase_ = Phase::Idle;
  PlayClick();
  if (result == Phase::Won) {
    UtilsMirt::Analytic(CS::ANALYTIC_EVENT_ONET_BUTTON_WIN, button);
    screens->win->Hide();
  } else {
    UtilsMirt::Analytic(CS::ANALYTIC_EVENT_ONET_BUTTON_LOSS, button);
    screens->loss->Hide();
  }
  return true;
}

void GameMgr::ReturnToList(Phase result) {
  DoDelay(*this, kMenuDelay, [this, result] {
    GoHome(true);
    // The tallies are read now, after the delay; LeveFinish or LevelFailed has already counted
    // this game. Coming after GoHome, the advertisement follows the return to the list.
    Advertise(result == Phase::Won ? WinCadence() : LossCadence());
  });
}

void GameMgr::GameOver_Win_Next() {
  if (!LeaveResult(Phase::Won, "next")) return;
  // When there is no next level to go to, the player returns to the list as with the menu button.
  if (!MissionManager::Instance().NextLevel()) return ReturnToList(Phase::Won);
  PlayGame();
  screens->ShowGame();
}

void GameMgr::GameOver_Win_Replay() {
  if (LeaveResult(Phase::Won, "replay")) ReplayGame();
}

void GameMgr::GameOver_Win_Menu() {
  if (LeaveResult(Phase::Won, "menu")) ReturnToList(Phase::Won);
}

void GameMgr::GameOver_Lose_Replay() {
  if (LeaveResult(Phase::Lost, "replay")) ReplayGame();
}

void GameMgr::GameOver_Lose_Menu() {
  if (LeaveResult(Phase::Lost, "menu")) ReturnToList(Phase::Lost);
}

void GameMgr::ShowLeaderboard() {
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_ONET_BUTTON_MAIN_MENU, "leaderboard");
  PlayClick();
  UtilsMirt::ShowLeaderBoard(CS::LEADERBOARD_ID_ONET);
}

}  // namespace mirt::pairconnect
