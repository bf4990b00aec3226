#pragma once

#include "creatures/pets/pet.h"

namespace mirt {

// Goes after the nearest coin, and collects every one that it touches on the way.
class CollectingPet : public Pet {
 public:
  void WeaponEnter(Collider& other) override;

 protected:
  void InitPetXtra() override;
  virtual void AfterCollecting() = 0;

 private:
  void Update_Working() override;
};

class PetCollectMoneyAround : public CollectingPet {
  void AfterCollecting() override { stopChasingFood_Swim(); }
};

// Waits on the floor below a falling coin.
class PetCollectMoneyBottom : public CollectingPet {
  void InitPetXtra() override;
  void AfterCollecting() override;
  void DoneResting() override;
};

}  // namespace mirt
