#pragma once

#include "creatures/bosses/boss.h"

namespace mirt {

// The merman. He swims up to a fish and brings down his mace.
class BossOne : public Boss {
 public:
  void Guide() override;

 private:
  bool IsStandingStill() const override;
  bool AttacksOnContact() const override { return mBossSaved->timerGonnaAttack <= 0; }
  void BeginAttack(bool isSecond) override;
  void NowAttack() override;
  void CheckAttackDamage() override;
  void DoneAttack() override;
};

}  // namespace mirt
