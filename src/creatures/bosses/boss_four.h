#pragma once

#include "creatures/bosses/boss.h"

namespace mirt {

// The jelly witch. Her spell turns a fish evil, and as a hologram nothing can hurt her.
class BossFour : public Boss {
  void OnFrame() override;
  void NowVfx() override;
  void NowAttack() override;
  void NowAttack2() override;
  void EndAttack() override;

  Handle<SceneObject> charge_;
};

}  // namespace mirt
