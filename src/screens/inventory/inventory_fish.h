#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "screens/inventory/zen_fish.h"

namespace mirt {

class Text;

namespace kit {
class Popup;
}
namespace ui {
class Group;
}

struct CellFishVTTank {
  zen_fish::Record fishSaved;
  Handle<ui::Group> cgFish;
  Handle<Text> textName;
  Handle<SceneObject> goHidden;
  Handle<SceneObject> goHighlight;
};

// The fish of the running Zen tank: naming, hiding and selling them.
class InventoryFishVTTank : public Component {
 public:
  void Init();
  void SelectFish(const zen_fish::Record& fish);

  void ActionButtonBack();
  void ActionButtonRename();
  void ActionButtonHide();
  void ActionButtonShowHideAll();
  void ActionButtonSell();

  Handle<kit::Popup> popup;
  Handle<SceneObject> content;
  std::vector<CellFishVTTank> listCellFish;  // only those that hold a fish
  Handle<SceneObject> goContainerFish;
  Handle<Text> textName;
  Handle<Text> textDescription;
  Handle<Text> textButtonShowHide;
  Handle<Text> textButtonShowHideAll;
  Handle<SceneObject> goButtonsFish;

 private:
  bool IsAnyShown() const;
  void Refresh();
  void Rename(const std::string& name);
  void SellNow(int price);

  // inventory_fish_view.cpp
  void AddCells();
  void ShowPreview();

  zen_fish::Record selected_;
};

InventoryFishVTTank& BuildInventoryFish(SceneObject& parent);

namespace UtilsMirt {

// Only in a Zen tank. Without a parent it opens on the scene's canvas.
void ShowInventoryFish(SceneObject* parent = nullptr);

}  // namespace UtilsMirt
}  // namespace mirt
