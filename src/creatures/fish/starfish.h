#pragma once

#include "creatures/fish/held.h"
#include "tank/entities/fish.h"

namespace mirt {

// Swims after the gems that Star Goldies drop; in a Zen tank, after pellets of its own.
class Starfish : public Fish {
 public:
  int TriggerLayer() const override;
  bool NowEat() override;

 private:
  void InitFishXtra() override;
  void OnChildContactEnter(Collider& other) override;

  HeldCoin foodScript_;
  HeldPellet foodScriptNormal_;
};

Fish& BuildStarfish(SceneObject& object, RigName rig);

}  // namespace mirt
