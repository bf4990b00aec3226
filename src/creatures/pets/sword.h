#pragma once

#include "creatures/pets/fighter.h"

namespace mirt {

// Needs neither preparation nor a cool-down: it stabs as soon as it has rested.
class PetAttackSword : public FightingPet {
  void UpdatePreparing() override;
  bool CanTurn() const override { return stateAnimation != E_AnimationState::Attack; }
  void AttackNow() override;
};

}  // namespace mirt
