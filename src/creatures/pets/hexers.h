#pragma once

#include "creatures/pets/fighter.h"

// The four swimmers that put a boss into a bad state.
namespace mirt {

class HexingPet : public FightingPet {
 public:
  void WeaponStay(Collider& other) override;

 protected:
  // After its attack it rests for that share of its cool-down.
  explicit HexingPet(float restShare) : restShare_(restShare) {}

  void AttackDone() override;

  // An effect that lasts until the end of the attack.
  Handle<SceneObject> attackVfx;

 private:
  bool CanAttackWeapon() const override { return IsFresh(); }
  void DoneResting() override;

  float restShare_;
};

// Scares a boss, so that taps hurt it, and blows it away.
class PetAttackGhost : public HexingPet {
 public:
  PetAttackGhost();

 private:
  void AttackNow() override;
};

class PetAttackPoison : public HexingPet {
 public:
  PetAttackPoison();

 private:
  void AttackNow() override;
};

// Its flame burns bosses, and young Goldies that get in the way.
class PetAttackFire : public HexingPet {
 public:
  PetAttackFire();
  void AttackAreaStay(Collider& other) override;
  void WeaponStay(Collider& other) override;

 private:
  void ResumeWork() override;
  void AttackNow() override;
  void ShowFlame();
};

// Freezes every boss around it.
class PetAttackFrozen : public HexingPet {
 public:
  PetAttackFrozen();
  void AttackAreaStay(Collider& other) override;
  // Its weapon is the blast, which is not there before the attack.
  void WeaponStay(Collider& /*other*/) override {}

 private:
  void AttackNow() override;
};

}  // namespace mirt
