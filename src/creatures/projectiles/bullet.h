#pragma once

#include "core/state/object_ids.h"
#include "creatures/projectiles/projectile.h"

namespace mirt {

class Boss;

// What the player's gun fires. It hurts the first boss whose weakness it meets; those of the two
// best guns explode instead, and hurt every boss nearby.
class Bullet : public Projectile {
 public:
  // With a target it homes.
  Bullet(E_GunId gunId, Boss* target);

 private:
  void OnPhysicsStep() override;
  void OnTriggerStay(Collider& other) override;
  void Hurt(Boss& boss) const;
  void Explode() const;

  E_GunId gunId_;
  Handle<Boss> target_;
  bool isChasing_;
};

// From the muzzle at the top of the tank towards `aim`, or else after `target`.
void FireBullet(E_GunId gunId, Vec2 aim, Boss* target);

// Against the bosses of this level.
int BulletDamage(E_GunId gunId);

}  // namespace mirt
