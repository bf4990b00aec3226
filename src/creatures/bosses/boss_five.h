#pragma once

#include "creatures/bosses/boss.h"

namespace mirt {

// The glutton. Bullets barely scratch him, but he prefers pellets to fish, and each one hurts him.
class BossFive : public Boss {
  void UpdateFindFood(bool willCalculateSpeed) override;
  bool AttacksOnContact() const override { return true; }
  bool IsPrey(const Collider& other) const override;
  void BeginAttack(bool isSecond) override;
  bool CanAttackWeapon() const override { return mEntitySaved->isAttacking; }
  void WeaponHit(Collider& other) override;
};

}  // namespace mirt
