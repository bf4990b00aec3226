#pragma once

#include "creatures/pets/pet.h"

namespace mirt {

// Works and sleeps by turns. What it slows asks whether it is awake, at the start of its fall.
class SlowingPet : public Pet {
 public:
  void UpgradeStar(int stars) override;

 protected:
  virtual void FallAsleep() = 0;
  void DoneResting() override;

 private:
  void FixedUpdateFree() override;
};

// Slows coins. Asleep, it sinks to the floor.
class PetSlowDownMoney : public SlowingPet {
  void InitPetXtra() override;
  void FallAsleep() override;
  void DoneResting() override;
};

// Slows pellets.
class PetKeepFood : public SlowingPet {
  void InitPetXtra() override;
  void ResumeWork() override;
  void FallAsleep() override;
};

}  // namespace mirt
