#pragma once

#include "creatures/pets/pet.h"
#include "engine/input/pointer.h"

namespace mirt {

// Charges up. A tap then strikes every large Goldie, which dies and leaves its best coin.
class PetLightning : public Pet, public PointerReceiver {
 public:
  void OnPointerDown(const PointerEvent& event) override;

 private:
  void InitPetXtra() override;
  void ResumeWork() override;
  void Update_Working() override;
  void NowAct(E_AnimationState action) override;
  void DoneAct(E_AnimationState action) override;
  void ShowCharge();
  void Strike(Fish& guppy);

  Handle<SceneObject> charge_;
};

}  // namespace mirt
