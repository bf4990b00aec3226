#pragma once

#include "creatures/projectiles/projectile.h"

namespace mirt {

// Shoots up, slows down and turns after its fish. Anything that it meets sets it off.
class Missle : public Projectile {
 public:
  explicit Missle(Entity& target);

 private:
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void Explode();

  Handle<Entity> target_;
  float speed_;
  float timerAutoDestroy_;
};

void LaunchMissile(Vec2 from, Entity& target);

}  // namespace mirt
