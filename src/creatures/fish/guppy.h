#pragma once

#include "creatures/fish/pellet_eater.h"

namespace mirt {

// The Goldie and its variants: the source of the first coins, and everybody's prey.
class Guppy : public PelletEater {
 public:
  int TriggerLayer() const override;
  // For so long it cannot be eaten, gets no hungrier and drops nothing.
  void StartShield(float seconds);
  void DieWithReward() override;

 private:
  void InitFishXtra() override;
  bool Likes(const Food& pellet) const override;
  void Digest(E_FoodQuality quality) override;
  void UnlockSlotsForMedium() override;
  void UnlockSlotsForLarge() override;
  void ShowVfxShielding() override;
  void ShowVfxEvil() override;
  void ShowAura(Handle<SceneObject>& aura, EffectName effect, float scale);
};

Fish& BuildGuppy(SceneObject& object, RigName rig);

}  // namespace mirt
