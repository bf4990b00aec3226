/*
 * Stages the two attacks of `BossTwo`. `NowAttack` throws three energy balls from the fists, while
 * `NowVfx2` sends an ice wave from the feet the way he faces. `CheckAttackDamage` adds the sweep
 * of the blow itself.
 */
#include "creatures/bosses/boss_two.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "core/utils/delay.h"
#include "creatures/projectiles/boss_shot.h"
#include "creatures/projectiles/damage_area.h"
#include "tank/effects/impact.h"
#include "tank/effects/vfx.h"

namespace mirt {
namespace {

constexpr float kBallAngles[] = {45, 90, 135};
constexpr Vec2 kBallLift{0, 0.4f};  // or the floor would burst them at once
constexpr float kIceSoundDelay = 0.4f;

}  // namespace

void BossTwo::BeginAttack(bool isSecond) {
  // The ice sound belongs to the second attack alone and waits 0.4 seconds into it.
  if (isSecond) DoDelay(*this, kIceSoundDelay, [] { PlaySound(acSound_HitGroundIce); });
}

void BossTwo::NowAttack() {
  PlaySound(acSound_HitGround);
  Jolt(Blow::Small);
  // A fan around 90 degrees, with one ball 45 degrees to either side.
  for (const float angle : kBallAngles) {
    ShootEnergyBall(*this, ProjectilePoint() + kBallLift, angle);
  }
  ShowVfx(ManagerResource::vfxIceSmashGround, ProjectilePoint());
}

void BossTwo::NowVfx2() { RaiseIceWave(Feet(), Facing()); }

void BossTwo::CheckAttackDamage() {
  Jolt(Blow::Medium);
  Sweep();
}

}  // namespace mirt
