#pragma once

#include <vector>

#include "core/state/object_ids.h"
#include "engine/scene/component.h"
#include "screens/inventory/paying.h"

namespace mirt {

class Text;

namespace kit {
class Bar;
class Popup;
class Stars;
}  // namespace kit
namespace ui {
class Image;
}

struct CellPet {
  E_PetId petId = E_PetId::None;
  Handle<SceneObject> goHighlight;
  Handle<SceneObject> goUpgradable;
  Handle<ui::Image> imgBg;
  Handle<kit::Stars> imgStars5;
};

// The player's pets: choosing those that come along, and raising their stars.
class InventoryPet : public Component {
 public:
  void Init();
  void HideButtonPlay();
  void SelectPet(E_PetId petId);

  void ActionButtonBack();
  void ActionButtonPlay();
  void ActionButtonUpgrade();

  bool isManagementOnly = false;  // nothing is chosen and nothing is started
  E_PetId petId_CurrentSelected = E_PetId::None;

  Handle<kit::Popup> popup;
  Handle<SceneObject> content;
  std::vector<CellPet> listCellPet;
  Handle<SceneObject> goGuide;
  Handle<Text> textGuide;
  Handle<SceneObject> goTeam;
  Handle<SceneObject> goPanelButtonPlay;

  Handle<SceneObject> goDetail;
  Handle<SceneObject> goHint;  // until a pet is shown
  Handle<SceneObject> goContainerPet;
  Handle<Text> textName;
  Handle<Text> textDescription;
  Handle<kit::Stars> imgStars5;
  Handle<SceneObject> goDnaOwning;
  Handle<kit::Bar> barDnaOwning;
  Handle<SceneObject> goButtonUpgrade;
  Handle<Text> textPriceUpgrade;

 private:
  void ShowCells();
  void ShowDetail();
  void UpgradePet();
  void BuyDna();
  void PlayReally();

  // inventory_pet_view.cpp
  void AddCells();
  void ShowTeam();
  void ShowPreview();
  void HideGuide();

  RepeatGuard upgrading_;
};

InventoryPet& BuildInventoryPet(SceneObject& parent);

namespace UtilsMirt {

// Without a parent it opens on the scene's canvas. Closing gives the scene back its controls.
InventoryPet& ShowInventoryPet(bool isManagementOnly, SceneObject* parent = nullptr);

}  // namespace UtilsMirt
}  // namespace mirt
