#include "creatures/bosses/boss_nine.h"

#include <algorithm>

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "creatures/bosses/boss_kinds.h"
#include "creatures/projectiles/contact.h"
#include "creatures/projectiles/missile.h"
#include "tank/effects/impact.h"
#include "tank/effects/vfx.h"
#include "tank/entities/fish.h"

namespace mirt {
namespace {

struct Temper {
  float attackLowerFactor;
  float slamSeconds;
};

// By the levels past its first.
constexpr Temper kTempers[] = {{1, 4}, {0.95f, 4.5f}, {0.9f, 5}, {0.85f, 5.5f}, {0.8f, 6}};

constexpr float kFirstWaitHaste = 1.5f;
constexpr float kSlamGravity = 15;
constexpr float kRingSeconds = 2.2f;
constexpr float kFlashSeconds = 2;

}  // namespace

// The level scales only its waits: its speeds and its short rest stay as they are.
int BossNine::CalculateDifficulty() {
  const int levelsPastFirst = Boss::CalculateDifficulty();
  const Temper& temper = kTempers[std::min<int>(levelsPastFirst, std::ssize(kTempers) - 1)];
  timerGonnaAttackOriginLower *= temper.attackLowerFactor;
  timerRestingOriginLong = temper.slamSeconds;
  timerRestingOriginShort = Kind().pace.rest;
  finalVelocityMax = Kind().pace.velocityMax;
  finalSpeed = Kind().pace.force;
  return levelsPastFirst;
}

float BossNine::FirstWait() const { return DrawWait() / kFirstWaitHaste; }

void BossNine::initMaterial() {
  Boss::initMaterial();
  // Attack clips are resumed as played once, but that of the slam loops.
  if (mBossSaved->isInvincible) SetAnimation(E_AnimationState::Attack2, {.isLoop = true});
}

void BossNine::BeginAttack(bool isSecond) {
  stopChasingFood_Swim();
  if (isSecond) Slam();
}

// It lasts as long as the rest, not as long as a clip.
void BossNine::Slam() {
  mRigidbody2D->SetGravityScale(kSlamGravity);
  mBossSaved->isAttackingDamage = mBossSaved->isInvincible = true;
  mEntitySaved->isAttacking = false;
  mEntitySaved->timerResting = timerRestingOriginLong;
  Lurch();
  PlaySound(acSound_MachineDown);
  ShowVfxBehind(ManagerResource::vfxExplosionKiRing, Position(), 1, kRingSeconds);
}

void BossNine::EndRest() {
  mRigidbody2D->SetGravityScale(0);
  mBossSaved->isAttackingDamage = mBossSaved->isInvincible = false;
  SetAnimationNormal(true, E_AnimationState::Idle);
}

void BossNine::NowAttack() {
  Fish* victim = DrawVictim();
  if (!victim || victim->mFishSaved->isBoughtForVTTank) return;
  Rattle();
  PlaySound(acSound_ShootRocket);
  ShowVfx(ManagerResource::vfxFlashBlue, ProjectilePoint(), {1, 1}, kFlashSeconds);
  LaunchMissile(ProjectilePoint(), *victim);
}

void BossNine::WeaponHit(Collider& other) { KillFishOf(other); }

}  // namespace mirt
