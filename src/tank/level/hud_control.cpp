/*
 * Pauses the run and hides or shows the controls around the tank. Pausing swaps the health bars
 * for the pause screen and, outside a Zen tank, stops time. ShowControls serves both the hiding
 * and the showing call.
 */
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"
#include "screens/hud/hud.h"
#include "screens/hud/stage_pause.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

using UtilsMirt::isVirtualTank;

constexpr float kFadeSeconds = 0.4f;

// A bar must be active before it can fade in, but may be switched off only once it has faded out,
// hence the two SetActive calls.
void FadeBar(ui::Group& bar, bool isShown) {
  tween::Cancel(bar.Object());
  if (isShown) bar.Object().SetActive(true);
  tween::Fade(bar, isShown ? 1 : 0, kFadeSeconds).Then(bar, [&bar, isShown] {
    bar.Object().SetActive(isShown);
  });
}

void SetPaused(const ManagerGame& level, bool isPaused) {
  level.goCanvasHealthBar->SetActive(!isPaused);
  SceneObject& screen = level.hud->stagePause->Object();
  if (isPaused) screen.MoveToFront();
  screen.SetActive(isPaused);
  // A Zen tank lives on behind its settings.
  if (!isVirtualTank()) SetTimeScale(isPaused ? 0 : 1);
}

}  // namespace

void ManagerGame::PauseGame() {
  if (!mGameSaved->isFinished) SetPaused(*this, true);
}

void ManagerGame::ResumeGame() { SetPaused(*this, false); }

void ManagerGame::ShowControls(bool isShown) {
  hud->buttonPause->SetActive(isShown);
  hud->cgBarMoneyGreen->Object().SetActive(isShown && !isVirtualTank());
  FadeBar(*hud->cgToolBarFish, isShown);
  // The flag is only read here, so a food bar that was closed stays closed when the controls
  // return.
  if (isShowingToolBarFoodVTTank_) FadeBar(*hud->cgToolBarFoodVTTank, isShown);
}

void ManagerGame::HideContentUnderlying() { ShowControls(false); }
void ManagerGame::ShowContentUnderlying() { ShowControls(true); }

void ManagerGame::ShowLevelTextForGameOver() { RaiseLevelTitle(*hud); }

}  // namespace mirt
