#pragma once

#include "creatures/pets/pet.h"

namespace mirt {

// Its song makes the grown Goldies drop a few coins in quick succession.
class PetSing : public Pet {
  void Update_Working() override;
  void NowAct(E_AnimationState action) override;
  void DoneAct(E_AnimationState /*action*/) override { mPetSaved->isSinging = false; }
};

}  // namespace mirt
