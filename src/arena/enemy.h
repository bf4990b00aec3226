#pragma once

#include "arena/ground.h"
#include "arena/tables.h"

namespace mirt {
class Rig;
}

namespace mirt::TollwickGame {

class KepGameController;

// Wanders from one random point to the next. It turns slowly, so it swings wide.
class KepEnemy : public Figure {
 public:
  KepEnemy(KepGameController& controller, const EnemyKind& kind);

  Vec2 Velocity() const;

  Handle<Rig> rig;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void ChangeTarget();

  Handle<KepGameController> controller_;
  arcade::Trigger trigger_;
  Vec2 targetPosition_;
  float moveSpeed_;
  float heading_ = 0;
  float changeTargetTimeCount_ = 0;
  bool isSpawning_ = true;
};

}  // namespace mirt::TollwickGame
