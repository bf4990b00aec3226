/*
 * Starts levels, pauses them and leaves them. The ways out pass an optional advertisement and end
 * in GotoMap, which either hands over to the mini-game manager in a rush or reloads the scene
 * behind the transitor. What the reloaded scene has to know is left in static fields, so these are
 * set before the change begins.
 */
#include "match3/scene/flow.h"

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/persistence/save.h"
#include "core/scenes/manager_mini_game.h"
#include "core/services/analytics.h"
#include "core/services/manager_ads.h"
#include "core/state/cs_analytics.h"
#include "core/state/gb.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "kit/popup.h"
#include "match3/economy/init_script.h"
#include "match3/play/crossscene_data.h"
#include "match3/play/level_manager.h"
#include "match3/play/progress.h"
#include "match3/scene/transitor.h"

namespace mirt::match3 {
namespace {

using From = LevelManager::From;

constexpr int kLevelsATune = 10;

LevelManager& Driver() { return *LevelManager::THIS; }

void Resume() {
  SetTimeScale(1);
  // The status may have moved on while the popup was open, and only a paused level may go back to
  // playing.
  if (Driver().GetGameStatus() == GameState::Pause) Driver().SetGameStatus(GameState::Playing);
}

void GotoMap(From from) {
  LevelManager::from = from;
  // A popup may have stopped the clock, and the next scene must not start at a standstill.
  SetTimeScale(1);
  if (IsRush()) return FindInScene<ManagerMiniGame>()->ExitMiniGameReally();
  Transitor::FadeIn([] { LoadScene(SceneName()); });
}

void LeaveWonLevel() {
  const int next = Driver().currentLevel + 1;
  // After the last campaign level there is nothing to open, and a rush leaves the campaign's
  // progress alone.
  if (!IsRush() && next <= kCampaignLevels) {
    UtilsMirt::SaveInt(kOpenLevelKey, next);
    CrosssceneData::openNextLevel = true;
  }
  GotoMap(From::Win);
}

void AfterInterstitial(int count, int start, int step, void (*leave)()) {
  // The way out runs at once if no advertisement is due; otherwise it is handed over as the
  // callback.
  if (!ManagerAds::IsInterstitialDue(count, start, step)) return leave();
  ManagerAds::ShowAdInterstitial({Driver(), leave});
}

}  // namespace

std::string LevelTitle() {
  if (IsRush()) return ScriptLocalization::Rush();
  return ScriptLocalization::Level() + ' ' + std::to_string(Driver().currentLevel);
}

void StartGame() {
  Driver().SetGameStatus(GameState::PrepareGame);
  // Setting PrepareGame can end in Map, when the level did not load. Returning here keeps the
  // player's life and sends no event.
  if (Driver().GetGameStatus() == GameState::Map) return;

  const int level = Driver().currentLevel;
  // Level 25 gives 25 / 10 = 2, wrapped by the number of tunes.
  PlayMusic(acMusic_Match3[level / kLevelsATune % std::ssize(acMusic_Match3)]);
  InitScript::Instance->SpendLife();
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MATCH3_PLAY_LEVEL, std::to_string(level));
}

void StartGameRush() {
  PlayMusic(acMusic_Match3[0]);
  Driver().SetGameStatus(GameState::PrepareGame);
  // Its level is missing, and there is no map to stay on.
  if (Driver().GetGameStatus() == GameState::Map) GotoMap(From::Nowhere);
}

void PauseDuring(kit::Popup& popup) {
  // Outside play the clock is left alone, and so no Resume is connected that would restart it.
  if (!Driver().IsPlaying()) return;
  Driver().SetGameStatus(GameState::Pause);
  SetTimeScale(0);
  popup.closed.Connect(Resume);
}

void GoToNextLevel() {
  AfterInterstitial(GB.winsMatch3, GB.FREQUENCY_ADS_INTERSTITIAL_WIN_START,
                    GB.FREQUENCY_ADS_INTERSTITIAL_WIN_STEP, LeaveWonLevel);
}

void BackToMap() {
  AfterInterstitial(GB.lossesMatch3, GB.FREQUENCY_ADS_INTERSTITIAL_LOSS_START,
                    GB.FREQUENCY_ADS_INTERSTITIAL_LOSS_STEP, [] { GotoMap(From::Loss); });
}

void ReplayLevel() {
  // Set before the scene is reloaded, for the menu that opens on the map to pick up.
  CrosssceneData::isReplay = true;
  CrosssceneData::currentLevel = Driver().currentLevel;
  GotoMap(From::Loss);
}

}  // namespace mirt::match3
