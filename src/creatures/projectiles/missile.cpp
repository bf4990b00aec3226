/*
 * Sends a missile up and bends it towards one entity until a contact, the loss of that entity or
 * the fuse sets it off; Explode brings the sound and the burst, while the kill belongs to the
 * contact.
 */
#include "creatures/projectiles/missile.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "creatures/projectiles/contact.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/impact.h"
#include "tank/entities/entity.h"
#include "tank/entities/layers.h"

namespace mirt {
namespace {

constexpr float kUp = 90;
constexpr float kRadius = 0.25f;
constexpr float kLaunchSpeed = 15;
constexpr float kCruiseSpeed = 5;
constexpr float kBrakePerStep = 1;
constexpr float kRotateSpeed = 200;
constexpr float kFuseSeconds = 5;

constexpr ProjectileLook kLook{.body = "shots/Missile"_sprite,
                               .wake = ManagerResource::vfxTrailMissileBlue,
                               .impact = ManagerResource::vfxExplosionSoul,
                               .bodyAngle = kUp,
                               .wakeOffset = {-1, 0}};

}  // namespace

Missle::Missle(Entity& target)
    : target_(target), speed_(kLaunchSpeed), timerAutoDestroy_(kFuseSeconds) {}

void Missle::OnPhysicsStep() {
  if (IsSpent()) return;
  if (!target_) return Explode();
  // Takes the speed from 15 down to 5 in ten steps, after which it stays there.
  if (speed_ > kCruiseSpeed) speed_ -= kBrakePerStep;
  SteerTowards(*target_, speed_, kRotateSpeed);
  // The fuse of 5 seconds ends before the 6 that a Projectile may live, so a missile that meets
  // nothing bursts instead of just vanishing.
  timerAutoDestroy_ -= kPhysicsStep;
  if (timerAutoDestroy_ <= 0) Explode();
}

void Missle::OnTriggerEnter(Collider& other) {
  // Several contacts may come before the object is gone; without this check a second one would
  // kill and burst again.
  if (IsSpent()) return;
  Jolt(Blow::Medium);
  // Whichever vulnerable fish is in the way dies, not just the target.
  KillFishOf(other);
  Explode();
}

void Missle::Explode() {
  PlaySound(acSound_ExplosionRocket);
  CollideNow();
}

void LaunchMissile(Vec2 from, Entity& target) {
  PlaceProjectile("Missile", from)
      .Add<Missle>(target)
      .Launch(kLook, layer::kBossWeapon, kRadius, kUp, kLaunchSpeed);
}

}  // namespace mirt
