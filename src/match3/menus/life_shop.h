#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirt::kit {
class Popup;
}
namespace mirt::ui {
class Image;
}

namespace mirt::match3 {

// Sells a full set of lives, for diamonds or for an advertisement.
class LifeShop : public Component {
 public:
  // Does nothing while no life is missing.
  static void Open();

  void BuyLife();
  void ShowAds();

  Handle<kit::Popup> popup;
  std::vector<Handle<ui::Image>> hearts;

 private:
  void OnFrame() override;
  void Reward();
};

LifeShop& BuildLifeShop(SceneObject& parent);

}  // namespace mirt::match3
