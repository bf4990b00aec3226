#pragma once

#include "creatures/pets/pet.h"
#include "engine/time/routine.h"

namespace mirt {

// Keeps the young Goldies in its pouch for as long as a boss is alive.
class PetSwallow : public Pet {
 public:
  void UpgradeStar(int stars) override;
  void WeaponStay(Collider& other) override;

 private:
  void InitPetXtra() override;
  void ResumeWork() override;
  void AbandonWork() override;
  void Update_Working() override;
  void FixedUpdate_Working() override;
  bool CanTurn() const override;
  void HandleAnimationState_Event(std::string_view event) override;
  void NowAct(E_AnimationState action) override;
  void DoneAct(E_AnimationState action) override;

  void StartSwallowing();
  void NowAbsorb();
  void ShowSuction();
  void ForceRelease();
  Routine ForceReleaseReally();
  void NowRelease();
  void SetHeldFishFree();

  float pullForFish_ = 0;  // adds both to the pull and to the speed that it may reach
  Handle<SceneObject> suction_;
  RoutineHandle releasing_;
};

}  // namespace mirt
