#pragma once

#include "creatures/bosses/boss.h"

namespace mirt {

// The volcano crab. It lights a wall of fire ahead, or erupts in a column.
class BossThree : public Boss {
  void BeginAttack(bool isSecond) override;
  void NowAttack() override;
  void NowVfx2() override;
  void EndAttack() override;

  Handle<SceneObject> aura_;
  Handle<SceneObject> column_;
};

}  // namespace mirt
