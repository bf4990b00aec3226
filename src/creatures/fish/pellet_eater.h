#pragma once

#include "creatures/fish/held.h"
#include "tank/entities/fish.h"

namespace mirt {

// A fish that lives on pellets and grows from Small to Large by them, opening toolbar slots.
class PelletEater : public Fish {
 public:
  bool NowEat() override;
  void GrowUp() override;

 protected:
  void InitFishXtra() override;
  virtual bool Likes(const Food& /*pellet*/) const { return true; }
  // Brings it closer to its next size.
  virtual void Digest(E_FoodQuality quality);

  // What an adventure level opens when it reaches each size. Rush scenes open the same for all.
  virtual void UnlockSlotsForMedium() = 0;
  virtual void UnlockSlotsForLarge() = 0;

 private:
  void StartXtra() override;
  void OnChildContactStay(Collider& other) override;
  void CalculateTimesEatToGrow();
  void UnlockSlotSpecial();

  HeldPellet foodScript_;
  E_FoodQuality foodQualityLast_ = E_FoodQuality::One;  // the best so far
  int timesEatToGrow_ = 0;
};

}  // namespace mirt
