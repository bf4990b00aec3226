#pragma once

#include "creatures/fish/pellet_eater.h"

namespace mirt {

// She eats and grows like a Goldie, but bears Goldies instead of dropping coins.
class Mom : public PelletEater {
 private:
  void InitFishXtra() override;
  void UnlockSlotsForMedium() override;
  void UnlockSlotsForLarge() override;
};

Fish& BuildMom(SceneObject& object, RigName rig);

}  // namespace mirt
