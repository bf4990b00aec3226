#include "screens/shop/popup_choose_tank.h"

#include <fmt/core.h>

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/state/cs_progress.h"
#include "core/ui/placing.h"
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

void PopupChooseVTTank::SelectTank(int tank) {
  PlayClick();
  indexVTTank = tank;
  HighlightOnly(scriptCells, tank);
}

void PopupChooseVTTank::ActionButtonOK() {
  PlayClick();
  if (zen_fish::IsTankFull(indexVTTank, newcomer)) {
    return Notify(ScriptLocalization::aThis_Zen_scene_is_full());
  }
  actionFinal(indexVTTank);
  popup->Close();
}

}  // namespace mirt
