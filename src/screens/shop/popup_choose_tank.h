#pragma once

#include <vector>

#include "screens/inventory/cell_backdrop.h"
#include "screens/inventory/zen_fish.h"

namespace mirt {

namespace kit {
class Popup;
}

// Asks which Zen tank a fish that is paid for shall live in. It cannot be cancelled.
class PopupChooseVTTank : public Component {
 public:
  void SelectTank(int tank);
  void ActionButtonOK();

  Handle<kit::Popup> popup;
  Handle<SceneObject> goContent;
  std::vector<CellBackdrop> scriptCells;
  zen_fish::Record newcomer;
  int indexVTTank = 0;
  Callback<int> actionFinal;

 private:
  void OnStart() override;
  void ScaleContent(float scale) const;
};

PopupChooseVTTank& BuildPopupChooseVTTank(SceneObject& parent, const zen_fish::Record& newcomer);

// "Zen 1".
std::string NameOfZenTank(int tank);

namespace UtilsMirt {

// The action gets a tank that has room.
void ShowChooseVTTank(const zen_fish::Record& newcomer, Callback<int> actionFinal,
                      SceneObject* parent = nullptr);

}  // namespace UtilsMirt
}  // namespace mirt
