#pragma once

#include "creatures/projectiles/projectile.h"

namespace mirt {

class Boss;
class Fish;

// Flies straight, and bursts on the first fish or wall.
class BossShot : public Projectile {
 public:
  using Harm = void (Fish::*)();

  BossShot(Boss& boss, Harm harm);

 private:
  void OnTriggerStay(Collider& other) override;

  Handle<Boss> boss_;  // credited with the hit, if it is still there
  Harm harm_;
};

// Kills the fish that it hits.
void ShootEnergyBall(Boss& boss, Vec2 from, float angle);
// Turns the fish that it hits evil.
void ShootEvilSpell(Boss& boss, Vec2 from, float angle);

}  // namespace mirt
