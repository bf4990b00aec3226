#pragma once

#include <string>

#include "core/state/object_ids.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace mirt {

class Text;
struct M_ShopItem;

// One of the shop's goods. It holds no rules: the shop says what it shows and what it does.
class CellShop : public Component {
 public:
  void Init(Action actionButton, Action actionInfo);
  void ActionButton();
  void ActionInfo();

  // Also shows the player level that it needs, as long as the player is below it.
  void ShowPrice(int diamonds, int playerLevel = 0);
  void ShowSold();
  // Sparkles, as it has just been bought.
  void Celebrate() const;

  Handle<SceneObject> goButton;
  Handle<SceneObject> goPriceIcon;
  Handle<Text> textPrice;
  Handle<Text> textCountdown;  // only for the free diamonds and the scarce fish
  Handle<Text> textLevel;
  Handle<Text> textOwned;  // only for an extra that sells several times
  Handle<SceneObject> goPicture;

 private:
  Action actionButtonObject_;
  Action actionInfoObject_;
};

// Each takes its size from the grid of its tab.
CellShop& BuildCellMoney(SceneObject& page, const M_ShopItem& pack);
CellShop& BuildCellFish(SceneObject& page, int slot, E_FishId fishId);
CellShop& BuildCellBackdrop(SceneObject& page, const M_ShopItem& item);
CellShop& BuildCellExtra(SceneObject& page, const M_ShopItem& item);

}  // namespace mirt
