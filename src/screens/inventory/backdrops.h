#pragma once

#include <vector>

#include "screens/inventory/cell_backdrop.h"

namespace mirt {

namespace kit {
class Popup;
}

// The five seascapes: to dress the running Zen tank with, or to play a rush scene in.
class BackdropsVTTank : public Component {
 public:
  void SelectBackdrop(int backdrop);
  void SelectRushScene(int scene);
  void Close();

  Handle<kit::Popup> popup;
  std::vector<CellBackdrop> scriptCells;
};

BackdropsVTTank& BuildBackdropsVTTank(SceneObject& parent, bool isModeRush);

namespace UtilsMirt {

void ShowBackdropsVTTank(SceneObject* parent = nullptr);
// Goes on to the pet inventory, which starts the scene.
void ShowChooseRushTank(SceneObject* parent = nullptr);

}  // namespace UtilsMirt
}  // namespace mirt
