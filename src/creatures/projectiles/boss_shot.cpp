/*
 * Gives two shots one class, in which they differ by look, speed and the Fish method that they
 * carry; that method runs on a vulnerable fish at the hit, and the shot then bursts.
 */
#include "creatures/projectiles/boss_shot.h"

#include "core/resources/effects.h"
#include "creatures/bosses/boss.h"
#include "creatures/projectiles/contact.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/impact.h"
#include "tank/entities/fish.h"
#include "tank/entities/layers.h"
#include "tank/entities/triggers.h"

namespace mirt {
namespace {

constexpr float kRadius = 0.3f;
constexpr float kEnergyBallSpeed = 10;
constexpr float kEvilSpellSpeed = 3;

constexpr ProjectileLook kEnergyBall{"shots/EnergyBall"_sprite, ManagerResource::vfxBallEnergyBlue,
                                     ManagerResource::vfxImpactEnergy};
constexpr ProjectileLook kEvilSpell{"shots/EvilSpell"_sprite,
                                    ManagerResource::vfxProjectileEvilPurple,
                                    ManagerResource::vfxImpactEvil};

}  // namespace

BossShot::BossShot(Boss& boss, Harm harm) : boss_(boss), harm_(harm) {}

void BossShot::OnTriggerStay(Collider& other) {
  // A contact may still arrive after the burst, so a spent shot has to be ignored, or it would
  // harm a second fish.
  if (!DoContactsCount() || IsSpent()) return;
  Fish* fish = FishOf(other);
  // Contacts with anything but a fish or a platform leave the shot flying.
  if (!fish && other.Tag() != tag::kPlatform) return;
  // A wall comes here with a null fish, which IsVulnerable turns down, and a shielded fish is
  // spared as well; both still end the shot.
  if (IsVulnerable(fish)) {
    (fish->*harm_)();
    if (boss_) ++boss_->mBossSaved->noFishAttacked;
  }
  CollideNow();
  Tremble();
}

void ShootEnergyBall(Boss& boss, Vec2 from, float angle) {
  PlaceProjectile("EnergyBall", from)
      .Add<BossShot>(boss, &Fish::DieForced)
      .Launch(kEnergyBall, layer::kBossWeapon, kRadius, angle, kEnergyBallSpeed);
}

void ShootEvilSpell(Boss& boss, Vec2 from, float angle) {
  PlaceProjectile("EvilSpell", from)
      .Add<BossShot>(boss, &Fish::StartEvil)
      .Launch(kEvilSpell, layer::kBossWeapon, kRadius, angle, kEvilSpellSpeed);
}

}  // namespace mirt
