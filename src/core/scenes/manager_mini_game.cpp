#include "core/scenes/manager_mini_game.h"

#include "core/audio/sound.h"
#include "core/scenes/navigation.h"
#include "core/services/analytics.h"

namespace mirt {

void ManagerMiniGame::ExitMiniGame() {
  actionSave();
  UtilsMirt::Analytic(CS::ANALYTIC_EVENT_MINIGAME_EXIT);
  PlayClick();
  // The game may be left from its pause.
  SetTimeScale(1);
  ExitMiniGameReally();
}

void ManagerMiniGame::ExitMiniGameReally() { UtilsMirt::ActionBackToMainMenu(*this); }

}  // namespace mirt
