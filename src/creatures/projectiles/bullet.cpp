/*
 * Flies the bullets of the player's gun and works out what they do to a boss. FireBullet places
 * and launches one; a bullet with a target is steered on the physics steps, and the first contact
 * that counts decides between a single hit and an explosion. Both ways go through Hurt, which
 * applies the freeze and the damage. Guns are looked up by their place in kAllGuns, so the tables
 * of bodies, speeds, strengths and effects must keep that order.
 */
#include "creatures/projectiles/bullet.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "core/state/cs_prices.h"
#include "core/state/gb.h"
#include "core/state/run_records.h"
#include "creatures/bosses/boss.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/impact.h"
#include "tank/entities/layers.h"
#include "tank/entities/triggers.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

using UtilsMirt::IsValidBoss;

constexpr Vec2 kMuzzle{0, 5};
constexpr float kMuzzleFlashSeconds = 1.5f;
constexpr float kStraightDown = -90;
// Contacts count on every fourth step, so the smallest weakness must not slip between two.
constexpr float kRadius = 0.3f;
constexpr float kRotateSpeed = 600;  // tight enough never to circle a boss
constexpr float kBlastRadius = 2.3f;
constexpr int kShotsPerFreeze = 5;
constexpr float kFreezeSeconds = 3;
constexpr int kToughnessOfFive = 5;

constexpr Sprite kBodies[] = {
    "shots/Bullet1"_sprite, "shots/Bullet2"_sprite, "shots/Bullet3"_sprite, "shots/Bullet4"_sprite,
    "shots/Bullet5"_sprite, "shots/Bullet6"_sprite, "shots/Bullet7"_sprite};

float SpeedOf(E_GunId gunId) { return CS::SPEED_SHOOT_GUN[kAllGuns.IndexOf(gunId)]; }

}  // namespace

// isChasing_ is settled at the start, so that a target lost later can be told from a bullet that
// had none.
Bullet::Bullet(E_GunId gunId, Boss* target) : gunId_(gunId), target_(target), isChasing_(target) {}

void Bullet::OnPhysicsStep() {
  if (!isChasing_) return;
  if (!target_) return Vanish();
  SteerTowards(*target_, SpeedOf(gunId_), kRotateSpeed);
}

void Bullet::OnTriggerStay(Collider& other) {
  if (!DoContactsCount() || IsSpent()) return;
  Boss* boss = BossOfWeakness(other);
  // The bullet stays unspent here and flies on through the weakness.
  if (boss && boss->IsBoss(E_BossId::Four) && boss->mBossSaved->isInvincible) return;

  // Relies on the order of E_GunId. The boss that was touched gets no direct hit; it is hurt
  // through the blast radius like the others.
  if (gunId_ >= E_GunId::Gun6) {
    Explode();
  } else {
    if (IsValidBoss(boss)) Hurt(*boss);
    if (boss) PlaySound(acSound_Hit);
    Tremble();
  }
  CollideNow();
}

void Bullet::Hurt(Boss& boss) const {
  // Reads the run's count as it stands at the hit: at 10 shots the boss freezes, at 11 it does
  // not.
  if (gunId_ == E_GunId::Gun4 && CurrentRun().counterGunShoot % kShotsPerFreeze == 0) {
    boss.DamageByPetAttackFrozen(kFreezeSeconds);
  }
  // Integer division drops the remainder: a damage of 12 becomes 2 against boss Five.
  const int damage = BulletDamage(gunId_) / (boss.IsBoss(E_BossId::Five) ? kToughnessOfFive : 1);
  UtilsMirt::MinusHealth_BossDamage_ByAmount(damage, boss.Position(), &boss);
}

void Bullet::Explode() const {
  for (Boss* boss : ValidBosses()) {
    if (Distance(Position(), boss->WeakPoint()) <= kBlastRadius) Hurt(*boss);
  }
  PlaySound(acSound_ExplosionRocket);
  Jolt(Blow::Medium);
}

void FireBullet(E_GunId gunId, Vec2 aim, Boss* target) {
  const int index = kAllGuns.IndexOf(gunId);
  const ProjectileLook look{kBodies[index], ManagerResource::vfxBullets[index],
                            ManagerResource::vfxBulletImpacts[index]};
  // A homing bullet leaves straight down and turns towards its target on later steps.
  const float angle = target ? kStraightDown : AngleOf(aim - kMuzzle);
  PlaceProjectile("Bullet", kMuzzle)
      .Add<Bullet>(gunId, target)
      .Launch(look, layer::kBullet, kRadius, angle, SpeedOf(gunId));
  ShowVfx(ManagerResource::vfxMuzzle, kMuzzle, {1, 1}, kMuzzleFlashSeconds).SetRotation(angle);
  PlaySound(acSound_Whoosh);
}

int BulletDamage(E_GunId gunId) {
  const auto strength = static_cast<float>(CS::STRENGTH_SHOOT_GUN[kAllGuns.IndexOf(gunId)]);
  // Cut off, not rounded: a ratio of 1.5 and a strength of 5 give 7.
  return static_cast<int>(GB.ratioGunStrength * strength);
}

}  // namespace mirt
