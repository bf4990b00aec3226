#pragma once

#include "engine/scene/component.h"

namespace mirt::kit {
class Popup;
}

namespace mirt::match3 {

// The offer to play on after the moves or the time have run out, or a time bomb has.
class PreFailed : public Component {
 public:
  void BuyFailed();
  void ShowAds();
  void GiveUp();

  Handle<kit::Popup> popup;

 private:
  void OnStart() override;
  void GoOnFailed();
};

PreFailed& BuildPreFailed(SceneObject& parent, bool isBomb);

}  // namespace mirt::match3
