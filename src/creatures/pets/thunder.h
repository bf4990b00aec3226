#pragma once

#include "creatures/pets/fighter.h"
#include "engine/time/routine.h"

namespace mirt {

// Never chases: from where it stands it calls lightning down on every boss.
class PetAttackThunder : public FightingPet {
  void InitPetXtra() override;
  void UpdateFindBoss() override;
  void FixedUpdateFree() override;
  void AttackNow() override;
  void AttackDone() override {}
  Routine ShowHeavenLight();
};

}  // namespace mirt
