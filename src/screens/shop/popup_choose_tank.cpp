/*
 * Runs the question of which Zen tank a new fish goes to. ShowChooseVTTank opens the popup, stores
 * the action and selects the first tank; OK passes the selected tank on and closes the popup.
 */
#include "screens/shop/popup_choose_tank.h"

#include <fmt/core.h>

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/state/cs_progress.h"
#include "core/ui/placing.h"
#include "engine/animation/tween.h"
#include "kit/popup.h"
#include "screens/inventory/paying.h"

namespace mirt {

std::string NameOfZenTank(int tank) { return fmt::format("{} {}", CS::VTTANK_NAME, tank + 1); }

void UtilsMirt::ShowChooseVTTank(const zen_fish::Record& newcomer, Callback<int> actionFinal,
                                 SceneObject* parent) {
  PopupChooseVTTank& chooser = ShowPopupTemplate(BuildPopupChooseVTTank, parent, newcomer);
  chooser.actionFinal = std::move(actionFinal);
  chooser.SelectTank(0);
}

void PopupChooseVTTank::OnStart() {
  // Without this the panel would already stand at full size and have nothing to grow from.
  goContent->SetScale(0);
  ScaleContent(1);
}

void PopupChooseVTTank::ScaleContent(float scale) const {
  tween::Scale(*goContent, scale, popup->motion.panelIn).Curve(Ease::InOutBack).InRealTime();
}

void PopupChooseVTTank::SelectTank(int tank) {
  PlayClick();
  indexVTTank = tank;
  HighlightOnly(scriptCells, tank);
}

void PopupChooseVTTank::ActionButtonOK() {
  PlayClick();
  if (zen_fish::IsTankFull(indexVTTank, newcomer)) {
    // Returning here leaves the popup open for another choice, so actionFinal runs only for a tank
    // that passed the test.
    return Notify(ScriptLocalization::aThis_Zen_scene_is_full());
  }
  actionFinal(indexVTTank);
  ScaleContent(0);
  popup->Close();
}

}  // namespace mirt
