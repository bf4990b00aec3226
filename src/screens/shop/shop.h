#pragma once

#include <array>
#include <string>

#include "core/state/cs_progress.h"
#include "core/state/ids.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "screens/inventory/paying.h"
#include "screens/inventory/zen_fish.h"

namespace mirt {

class CellShop;
class Mermaid;
struct M_ShopItem;

namespace kit {
class Popup;
class TabBar;
}  // namespace kit

enum class ShopTab { Diamonds, Fish, Backdrops, Extras };

// Sells Zen fish, seascapes and extras for diamonds, and gives diamonds for advertisements.
class Shop : public Component {
 public:
  void SelectTab(ShopTab tab, bool isPlaySound);
  void ActionButtonBack();
  void OnFrame() override;

  ShopTab tabIndexMain = ShopTab::Diamonds;
  bool isPlaySoundMain = false;

  Handle<kit::Popup> popup;
  Handle<kit::TabBar> tabBar;
  std::array<Handle<SceneObject>, 4> tabContents;  // by `ShopTab`
  Handle<SceneObject> goContent;
  Handle<Mermaid> mermaid;
  Handle<SceneObject> rtParentBubbles;

 private:
  void OnStart() override;
  void Greet();
  void Say(std::string sentence);
  void SayLater(std::string sentence, float seconds);
  SceneObject& Page(ShopTab tab) const { return *tabContents[static_cast<int>(tab)]; }

  // shop_fish.cpp
  void AddFishCells();
  void Tick();
  void ShowFishCell(int slot);
  void ActionButton_Fish(E_FishId fishId, int slot);
  void AddFishToVTTank(const zen_fish::Record& fish, int tank);

  // shop_goods.cpp
  void AddMoneyCell();
  void AddBackdropCells();
  void AddExtraCells();
  void ActionButton_Money(CellShop& cell, const M_ShopItem& pack);
  // The cell may be gone by the time the advertisement answers.
  void ActionButton_Money_ResultOk(Handle<CellShop> cell, const M_ShopItem& pack);
  void ActionButton_Backdrop(CellShop& cell, const M_ShopItem& item);
  void ActionButton_Misc(CellShop& cell, const M_ShopItem& item);

  std::array<Handle<CellShop>, CS::QUANTITY_FISH_SHOP> arrayCellShop_;
  std::array<RepeatGuard, kAllMisc.size()> buyingExtra_;
  RoutineHandle speech_;  // waits to say something
  int count_ = 0;
};

Shop& BuildShop(SceneObject& parent);

namespace UtilsMirt {

// Without a parent it opens on the scene's canvas. Closing gives the scene back its controls.
void ShowShop(ShopTab tab, bool isPlaySound = false, SceneObject* parent = nullptr);

}  // namespace UtilsMirt
}  // namespace mirt
