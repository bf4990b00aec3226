#pragma once

#include "creatures/fish/held.h"
#include "tank/entities/fish.h"

namespace mirt {

// Jumps along the floor, snaps Star Goldies out of the water and pays a pearl for each. In a Zen
// tank it eats pellets of its own.
class Clam : public Fish {
 public:
  int TriggerLayer() const override;
  bool NowEat() override;
  void InitMove_Jumpy(bool isInit) override;
  void FixedUpdateMove_Jumpy() override;
  void FixedUpdateChaseFood_Jumpy() override;

 private:
  void InitFishXtra() override;
  void OnChildContactStay(Collider& other) override;
  void Jump();

  Handle<Fish> foodScript_;
  HeldPellet foodScriptNormal_;
};

Fish& BuildClam(SceneObject& object, RigName rig);

}  // namespace mirt
