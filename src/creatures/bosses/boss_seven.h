#pragma once

#include "creatures/bosses/boss.h"

namespace mirt {

class Tentacle;

// The serpent. Each part of its body is one more life.
class BossSeven : public Boss {
  void InitBossXtra() override;
  bool AttacksOnContact() const override { return mBossSaved->timerGonnaAttack <= 0; }
  void BeginAttack(bool isSecond) override;
  void CheckAttackDamage() override;
  void RunOutOfHealth() override;
  void FadeAway() override { DieNowNow(true); }

  Handle<Tentacle> tentacle_;
};

}  // namespace mirt
