#pragma once

#include "creatures/bosses/boss.h"

namespace mirt {

// The lobster knight. His sword is for fish that come close, and his laser for the rest.
class BossEight : public Boss {
  bool AttacksOnContact() const override;
  void NowAttack() override;
  void NowAttack2() override;
  bool CanAttackWeapon() const override { return mEntitySaved->isAttacking; }
  void CheckAttackDamage() override { EndAttack(); }
  void EndAttack() override;

  Handle<SceneObject> laser_;
};

}  // namespace mirt
