/*
 * Declares the figure that the controller steers by a target on the ground, with a speed
 * multiplier, a size and immortality that power-ups switch.
 */
#pragma once

#include "arena/ground.h"

namespace mirt {
class Rig;
}

namespace mirt::TollwickGame {

class KepPlayer : public Figure {
 public:
  // Ground units a second, before the multiplier.
  static constexpr float moveSpeed = 3;

  KepPlayer();

  void SetTargetPosition(Vec2 target) { targetPosition_ = target; }
  void SetSpeedMultiplier(float multiplier) { speedMultiplier_ = multiplier; }
  void Rescale(float scale);
  // False when it is immortal or dead already.
  bool Die();

  Handle<Rig> rig;
  bool isImmortal = false;

 private:
  void OnFrame() override;
  Routine GrowTo(float scale);

  Vec2 targetPosition_;
  float speedMultiplier_ = 1;
  // The latest GrowTo, kept so that Rescale can stop it.
  RoutineHandle growing_;
};

}  // namespace mirt::TollwickGame
