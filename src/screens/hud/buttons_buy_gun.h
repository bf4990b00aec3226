#pragma once

#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt {

class Text;

namespace ui {
class Group;
}

// The choice between coins and diamonds for the next gun.
class ButtonsBuyGun : public Component {
 public:
  // Closes it when it is open already.
  void Show(int price);
  void Hide();
  void ActionButtonBuyWithCoins();
  void ActionButtonBuyWithDiamonds();

  Handle<Text> textPriceCoin;
  Handle<Text> textPriceDiamond;
  Handle<ui::Group> cgBarMoneyYellow;  // shows along with the choice
  int priceCoin = 0;
  bool isAnimating = false;

 private:
  void SetShown(bool isShown);
  void Buy(bool isDiamond, int price);
};

ButtonsBuyGun& BuildButtonsBuyGun(SceneObject& parent, const Placement& place);

}  // namespace mirt
