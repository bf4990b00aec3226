#pragma once

#include "creatures/pets/corners.h"

namespace mirt {

// Lures every boss to a floor corner with its light, away from where the director has gone.
class PetAttackLamp : public CornerPet {
 public:
  void PrepareForWave() override;

 private:
  void InitPetXtra() override;
  void ResumeWork() override;
  void AbandonWork() override { PutOutLight(); }
  void Update_Working() override;
  void FixedUpdateFree() override;
  void FixedUpdate_Working() override;
  bool CanTurn() const override { return stateAnimation != E_AnimationState::Attack; }
  void NowAct(E_AnimationState action) override;
  void DoneAct(E_AnimationState action) override;

  void UpdatePreparing();
  void ShowLight();
  void PutOutLight();

  Handle<SceneObject> light_;
};

}  // namespace mirt
