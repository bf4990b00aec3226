#pragma once

#include "creatures/pets/pet.h"

// The three walkers that look after the fish.
namespace mirt {

// Walks to the fish that died last and brings it back.
class PetSaveLife : public Pet {
 public:
  void UpdateFindFood(bool willCalculateSpeed) override;
  bool IsTargetValid() const override;

 private:
  void InitPetXtra() override;
  void ResumeWork() override;
  void Update_Working() override;
  void NowAct(E_AnimationState action) override;
  void Revive();
};

// Walks below the lowest fish and blows all that swim above it upwards.
class PetKeepFishUp : public Pet {
 public:
  void UpdateFindFood(bool willCalculateSpeed) override;
  bool IsTargetValid() const override;
  void WeaponStay(Collider& other) override;

 private:
  void InitPetXtra() override;
  void Update_Working() override;
  void NowAct(E_AnimationState action) override;
  bool CanLift(const Fish& fish) const;
};

// Shields the large Goldies again and again while a fight lasts.
class PetShield : public Pet {
  void FixedUpdateFree() override;
  void NowAct(E_AnimationState action) override;
};

}  // namespace mirt
