/*
 * Opens the result popups. The run is finished first, and the win or loss is counted before its
 * popup is built, because the screens test `GB.winsMirt` and `GB.lossesMirt` for an interstitial
 * when the player leaves.
 */
#include "screens/results/results.h"

#include "core/state/gb.h"
#include "core/ui/placing.h"
#include "screens/results/popup_level_up.h"
#include "screens/results/stage_complete.h"
#include "screens/results/stage_failed.h"
#include "tank/level/manager_game.h"
#include "tank/rules/displays.h"

namespace mirt::UtilsMirt {

void ShowStageComplete(SceneObject* parent) {
  ManagerGame::instance->FinishTheRest();
  ++GB.winsMirt;
  ShowPopupTemplate(BuildStageComplete, parent);
  ManagerGame::instance->ShowLevelTextForGameOver();
}

void ShowStageFailed(SceneObject* parent) {
  ManagerGame::instance->FinishTheRest();
  ++GB.lossesMirt;
  ShowPopupTemplate(BuildStageFailed, parent);
}

void ShowVfxLevelUp() { ShowPopupTemplate(BuildPopupLevelUp); }

}  // namespace mirt::UtilsMirt
