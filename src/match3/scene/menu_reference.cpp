/*
 * Connects the driver's events to what the player sees: banners, popups, and the background and
 * HUD of a loaded level. Some answers also lead back into the game, such as EndPrePlay, which lets
 * the level go on to its tutorial once the opening banner is done.
 */
#include "match3/scene/menu_reference.h"

#include "core/audio/sound.h"
#include "core/persistence/save.h"
#include "core/ui/placing.h"
#include "match3/economy/boosts.h"
#include "match3/economy/init_script.h"
#include "match3/hud/banners.h"
#include "match3/hud/hud.h"
#include "match3/menus/menu_complete.h"
#include "match3/menus/menu_failed.h"
#include "match3/menus/menu_pause.h"
#include "match3/menus/menu_play.h"
#include "match3/menus/pre_failed.h"
#include "match3/play/crossscene_data.h"
#include "match3/play/level_manager.h"
#include "match3/play/progress.h"
#include "match3/scene/background.h"
#include "match3/scene/flow.h"
#include "match3/scene/transitor.h"

namespace mirt::match3 {
namespace {

using UtilsMirt::ShowPopupTemplate;

void OfferReplay() {
  // Reading the flag also clears it, so the next time the map appears the menu does not open
  // again.
  if (std::exchange(CrosssceneData::isReplay, false)) OpenMenuPlay(CrosssceneData::currentLevel);
}

void EndPrePlay() {
  LevelManager& driver = *LevelManager::THIS;
  // The banner reports back later, and by then the status may have changed; a stale report must
  // not restart the tutorial.
  if (driver.GetGameStatus() != GameState::WaitForPopup) return;
  driver.SetGameStatus(GameState::Tutorial);
  if (driver.levelData.IsTimed()) PlaySound(acSound_Match3_TimeOut);
}

void BeginWin() {
  // Gives back the life that StartGame spent, so a won level costs none. A rush spends none to
  // begin with.
  if (!IsRush()) InitScript::Instance->AddLife(1);
  ShowCompleteWord();
  ShowTapToSkip();
}

}  // namespace

void MenuReference::OnCreate() {
  // At a launch nothing covers the screen, and a rush is not left through the transitor. After any
  // other change the new scene starts covered and is uncovered here.
  if (LevelManager::from != LevelManager::From::Nowhere && !IsRush()) Transitor::FadeOut();

  LevelManager::OnMapState.Connect(*this, OfferReplay);
  LevelManager::OnRushStart.Connect(*this, StartGameRush);
  LevelManager::OnLevelLoadedFinal.Connect(*this, &MenuReference::ShowPlayField);
  LevelManager::OnPrePlay.Connect(*this, [this] { ShowPrePlay({*this, EndPrePlay}); });
  LevelManager::OnCombo.Connect(*this, ShowGratzWord);
  LevelManager::OnNoMoreMatches.Connect(*this, ShowNoMoreMatches);
  LevelManager::OnBoostSpent.Connect(*this, SpendBoost);
  LevelManager::OnPreWin.Connect(*this, BeginWin);
  LevelManager::OnMenuComplete.Connect(*this, [] { ShowPopupTemplate(BuildMenuComplete); });
  LevelManager::OnPreFailed.Connect(
      *this, [](bool isBomb) { ShowPopupTemplate(BuildPreFailed, nullptr, isBomb); });
  LevelManager::OnLose.Connect(*this, [] { ShowPopupTemplate(BuildMenuFailed); });
}

// The clock must not run down while the player is away.
void MenuReference::OnBackground() {
  if (LevelManager::THIS->levelData.IsTimed()) OpenMenuPause();
}

void MenuReference::ShowPlayField() {
  // Without this, a second load would stack another background and HUD on the old ones.
  canvasBack->DestroyChildren();
  canvasHud->DestroyChildren();
  // The picture follows the saved open level, not the one being played: 37 gives 37 / 10 % 3 = 0,
  // the first. With nothing saved, 0 gives the first as well.
  Instantiate(BuildBackground, *canvasBack, UtilsMirt::LoadInt(kOpenLevelKey, 0));
  Instantiate(BuildHud, *canvasHud);
}

}  // namespace mirt::match3
