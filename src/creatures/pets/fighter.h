#pragma once

#include <vector>

#include "creatures/pets/pet.h"

namespace mirt {

// The cycle of the pets that fight: prepare, find a boss, chase it, strike on touching its
// weakness, rest, cool down, and again. Outside a fight they wander.
class FightingPet : public Pet {
 public:
  void PrepareForWave() override;
  void WeaponStay(Collider& other) override { AttackOnContact(other); }

 protected:
  FightingPet();

  void ResumeWork() override;
  void Update_Working() override;
  // In a fight, while it has no boss.
  virtual void UpdatePreparing();
  virtual void UpdateFindBoss();
  void FixedUpdateFree() override;

  virtual bool CanAttackWeapon() const;
  // Also done with its last attack, and cooled down.
  bool IsFresh() const;
  // True when the contact has started an attack.
  bool AttackOnContact(const Collider& other);
  // After this attack it must rest and then cool down before the next.
  void SpendAttack();
  // At the clip's blow, when the rest has begun, and at the clip's end.
  virtual void AttackNow() {}
  virtual void AttackDone() { mEntitySaved->timerResting = finalRest; }

  // The boss that it is after, unless that one is gone or dead.
  Boss* Foe() const;
  std::vector<Boss*> BossesAtWeapon() const;
  void Hurt(Boss* boss) const;
  // Throws its boss away from `from`, and gives up the chase. A walking boss is much heavier.
  struct ThrowStrength {
    float walker;
    float swimmer;
  };
  void ThrowBoss(ThrowStrength strength, Vec2 from);

 private:
  void NowAct(E_AnimationState action) override;
  void DoneAct(E_AnimationState action) override;
  Boss* NearestBoss() const;
  void FaceFoe();
};

}  // namespace mirt
