#pragma once

#include "creatures/bosses/boss.h"

namespace mirt {

// The skeleton. It launches homing missiles, or drops like a stone on whatever is below.
class BossNine : public Boss {
 public:
  float timerRestingOriginLong = 0;  // the length of the slam

 private:
  int CalculateDifficulty() override;
  float FirstWait() const override;
  void initMaterial() override;
  float HasteWhenLured() const override { return 1.5f; }
  bool AttacksOnContact() const override { return true; }
  void BeginAttack(bool isSecond) override;
  void NowAttack() override;
  bool CanAttackWeapon() const override { return mBossSaved->isInvincible; }
  void WeaponHit(Collider& other) override;
  void Slam();
  void EndRest() override;
};

}  // namespace mirt
