#pragma once

#include "creatures/pets/fighter.h"

namespace mirt {

// Blows itself up like a balloon, which hurts a boss and throws it. It floats until it has rested.
class PuffingPet : public FightingPet {
 public:
  void PrepareForWave() override {}
  void WeaponStay(Collider& other) override;

 protected:
  PuffingPet(ThrowStrength strength, EffectName smoke) : strength_(strength), smoke_(smoke) {}

 private:
  void ResumeWork() override;
  void UpdatePreparing() override;
  void FixedUpdateFree() override;
  void FixedUpdate_Working() override;
  bool CanTurn() const override;
  bool CanAttackWeapon() const override { return IsFresh(); }
  void AttackDone() override;
  void DoneResting() override;
  void FinishDeflating();

  ThrowStrength strength_;
  EffectName smoke_;
};

class PetAttackPopOut : public PuffingPet {
 public:
  PetAttackPopOut();
};

class PetAttackPopoutXtra : public PuffingPet {
 public:
  PetAttackPopoutXtra();
};

}  // namespace mirt
