#pragma once

#include "creatures/bosses/boss.h"

namespace mirt {

// The walrus. His fists throw up balls of energy, or send a wave of ice along the floor.
class BossTwo : public Boss {
  void BeginAttack(bool isSecond) override;
  void NowAttack() override;
  void NowVfx2() override;
  void CheckAttackDamage() override;
};

}  // namespace mirt
