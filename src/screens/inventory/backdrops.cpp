/*
 * Opens the chooser of seascapes in its two forms and acts on the cell picked. For a virtual tank
 * the choice is saved and shown at once; for a rush it is stored in GB and the pet inventory opens
 * next. Locked cells can still be pressed, and answer with a notice.
 */
#include "screens/inventory/backdrops.h"

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/persistence/stored_keys.h"
#include "core/state/gb.h"
#include "core/ui/placing.h"
#include "kit/popup.h"
#include "screens/inventory/inventory_pet.h"
#include "screens/inventory/paying.h"
#include "screens/menu/main_menu.h"
#include "tank/level/manager_game.h"

namespace mirt {

void UtilsMirt::ShowBackdropsVTTank(SceneObject* parent) {
  const BackdropsVTTank& chooser = ShowPopupTemplate(BuildBackdropsVTTank, parent, false);
  for (int i = 0; i < std::ssize(chooser.scriptCells); ++i) {
    chooser.scriptCells[i].SetLocked(!GB.shopBackdrop_IsBought[i]);
  }
  HighlightOnly(chooser.scriptCells, GB.vtTanks[GB.idVTTankCurrent].idBackdrop);
}

void UtilsMirt::ShowChooseRushTank(SceneObject* parent) {
  const BackdropsVTTank& chooser = ShowPopupTemplate(BuildBackdropsVTTank, parent, true);
  for (int i = 0; i < std::ssize(chooser.scriptCells); ++i) {
    // With a quantity of 2, scenes 0 and 1 are open and the rest are locked. SelectRushScene
    // applies the same limit.
    chooser.scriptCells[i].SetLocked(i >= GB.QUANTITY_RUSH_TANK);
  }
}

void BackdropsVTTank::SelectBackdrop(int backdrop) {
  if (!GB.shopBackdrop_IsBought[backdrop]) {
    return Notify(ScriptLocalization::zNotify___Buy_scene_for_VTTank());
  }
  // Stores the new backdrop and compares the old one with it, so picking the current one saves and
  // changes nothing.
  if (std::exchange(GB.vtTanks[GB.idVTTankCurrent].idBackdrop, backdrop) == backdrop) return;
  SaveField(GB.vtTanks);
  HighlightOnly(scriptCells, backdrop);
  ManagerGame::instance->ChangeBackdrop(backdrop);
}

void BackdropsVTTank::SelectRushScene(int scene) {
  if (scene >= GB.QUANTITY_RUSH_TANK) {
    return Notify(ScriptLocalization::zNotify___Complete_previous_scenes());
  }
  Close();
  // There may be no main menu where the chooser was opened.
  if (MainMenu::instance) MainMenu::instance->HideMainGui();
  // Set before the pet inventory opens, since the scene is started from there.
  GB.idSceneRushCurrent = scene;
  UtilsMirt::ShowInventoryPet(false);
}

void BackdropsVTTank::Close() {
  PlayClick();
  popup->Close();
}

}  // namespace mirt
