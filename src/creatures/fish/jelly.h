#pragma once

#include "tank/entities/fish.h"

namespace mirt {

class JellyEyes;
class SoftBody;

// A soft blob that gets about by jumping. It grows a size for each of the Booling's gems that it
// eats; in a Zen tank it eats pellets of its own and grows by the day.
class Jelly : public Fish {
 public:
  int TriggerLayer() const override;
  void GrowUp() override;
  void FixedUpdateMove_Jelly() override;
  void FixedUpdateChaseFood_Jelly() override;

  Handle<SoftBody> softBody;
  Handle<JellyEyes> jellyEyes;

 private:
  void InitFishXtra() override;
  void StartXtra() override { InitMove_Jelly(); }
  void CalculateSize(bool isAnimated) override;
  void OnChildContactStay(Collider& other) override;
  void Die() override;
  void Revive() override;

  void InitMove_Jelly();
  bool IsTimeToJump();
  void Jump(Vec2 force);
};

Fish& BuildJelly(SceneObject& object, RigName rig);
Drawable& BuildJellyDisplay(SceneObject& object);

}  // namespace mirt
