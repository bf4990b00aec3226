/*
 * Opens the guide popups and handles their shared button. The views build a popup first, and the
 * action is stored in it afterwards, so a view must not call it while building.
 */
#include "screens/menu/guides.h"

#include "core/audio/sound.h"
#include "core/ui/placing.h"
#include "screens/menu/popup_guide.h"

namespace mirt {

void PopupGuide::ActionButtonOk() {
  PlayClick();
  // Runs before the popup closes, so the action still finds it open.
  action();
  popup->Close();
}

void UtilsMirt::ShowPopupGuideGameplay(Action actionButtonPlay, SceneObject* parent) {
  PlaySound(acSound_Transition);
  ShowPopupTemplate(BuildPopupGuideGameplay, parent).action = std::move(actionButtonPlay);
}

void UtilsMirt::ShowPopupGuideZen(Action actionButtonOk, SceneObject* parent) {
  ShowPopupTemplate(BuildPopupGuideZen, parent).action = std::move(actionButtonOk);
}

void UtilsMirt::ShowPopupInfoBoss(E_BossId bossId, Action actionButtonPlay, SceneObject* parent) {
  PlaySound(acSound_Transition);
  ShowPopupTemplate(BuildPopupInfoBoss, parent, bossId).action = std::move(actionButtonPlay);
}

}  // namespace mirt
