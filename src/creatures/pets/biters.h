#pragma once

#include "creatures/pets/fighter.h"

namespace mirt {

// Walks below a boss and snaps at it when it comes within reach.
class BitingPet : public FightingPet {
 public:
  void AttackAreaStay(Collider& other) override;
  // Its weapon only decides who is caught by the bite.
  void WeaponStay(Collider& /*other*/) override {}

 protected:
  BitingPet();

  virtual void OpenJaws() = 0;
  void Bite(EffectName smash);
};

class PetAttackBiteBottom : public BitingPet {
  void InitPetXtra() override;
  void OpenJaws() override;
  void AttackNow() override;
};

// Tall enough to reach mid-water.
class PetAttackBiteBottomHigh : public BitingPet {
  void InitPetXtra() override;
  void OpenJaws() override;
  void AttackNow() override;
};

}  // namespace mirt
