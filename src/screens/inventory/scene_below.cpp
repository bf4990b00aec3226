/*
 * Tells whether a Zen tank is running, and gives the controls back to whichever scene lies below,
 * recognised by its instance pointer being set, so one call serves every place a screen opens
 * from.
 */
#include "screens/inventory/scene_below.h"

#include "screens/menu/level_selector.h"
#include "screens/menu/main_menu.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"

namespace mirt {

bool IsInZenTank() { return ManagerGame::instance && UtilsMirt::isVirtualTank(); }

void ShowSceneBelow() {
  if (MainMenu::instance) MainMenu::instance->ShowMainGui();
  if (LevelSelector::instance) LevelSelector::instance->ShowLevels();
  if (ManagerGame* tank = ManagerGame::instance) {
    tank->ShowContentUnderlying();
    tank->EnableContentUnderlying();
  }
}

}  // namespace mirt
