#pragma once

#include "tank/entities/fish.h"

namespace mirt {

// Swims to a Large Goldie, or if it is red to a Piranha, makes a Star of it and is gone.
class Urchin : public Fish {
 public:
  int TriggerLayer() const override;
  bool NowEat() override;
  bool IsTargetValid() const override;

 private:
  void InitFishXtra() override;
  void OnChildContactEnter(Collider& other) override;

  bool IsUrchinRed() const { return fishType == E_FishId::UrchinRed; }
  E_FishChildId SizeWanted() const;
  bool CanSting(const Fish* prey) const;

  Handle<Fish> foodScript_;
};

Fish& BuildUrchin(SceneObject& object, RigName rig);

}  // namespace mirt
