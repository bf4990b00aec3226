/*
 * Takes damage off a boss and carries it from its last point of health to its removal. AddHealth
 * calls RunOutOfHealth at zero, and DieNow then stops the fight, slows time and starts Explode,
 * which ends in FadeAway and DieNowNow. A boss that merely leaves enters at DieNowNow and skips
 * the show. The flags isDead and isGone keep the fight from being stopped twice and the removal
 * from running again through DieNowNow.
 */
#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "core/state/gb.h"
#include "core/utils/bodies.h"
#include "core/utils/random.h"
#include "creatures/bosses/boss.h"
#include "creatures/bosses/boss_spawning.h"
#include "creatures/bosses/health_bar.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/floating_number.h"
#include "tank/effects/impact.h"
#include "tank/effects/vfx.h"
#include "tank/items/money.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"
#include "tank/rules/scoring.h"

namespace mirt {
namespace {

constexpr float kHitFlashSeconds = 0.16f;
constexpr float kSlowMotionScale = 0.35f;
constexpr float kSlowMotionSeconds = 1;
constexpr float kBrakeSeconds = 1;
constexpr float kCorpseDrag = 0.2f;
constexpr Vec2 kSinkingForce{0, -150};
constexpr float kSecondsToExplosion = 3;
constexpr float kExplosionGatherSeconds = 1.65f;
constexpr float kExplosionSeconds = 6;
constexpr float kFadeSeconds = 2;

// Coins, and a gem last.
void DropLoot(Vec2 position) {
  // A draw of 5 gives four coins and then the gem.
  for (int left = RandomInt(5, 9); left > 0; --left) {
    const bool isLeft = RulesRandom().Chance(0.5f);
    UtilsMirt::AddNewMoney(left == 1 ? E_MoneyId::Gem4 : E_MoneyId::Coin2, position, isLeft,
                           RandomFloat(250, 350));
  }
}

}  // namespace

void UtilsMirt::MinusHealth_BossDamage_ByAmount(int amount, Vec2 position, Boss* boss) {
  // AddHealth has no such check, so without this one a hit on a corpse would set off its death
  // again.
  if (!boss || boss->mEntitySaved->isDead || boss->mBossSaved->isInvincible) return;
  boss->AddHealth(-amount);
  ShowFloatingNumber(NumberStyle::Damage, amount, position);
}

int Boss::AddHealth(int amount) {
  int& health = mBossSaved->health;
  // Kept within range: 25 damage to a boss with 10 health leaves 0, not -15, so the test for zero
  // below catches every overkill.
  health = Clamp(health + amount, 0, healthMax);
  HealthWasChanged.Emit(health);
  if (health == 0) {
    RunOutOfHealth();
    UtilsMirt::AddPlayerScore_BossDead(bossId, Position());
  } else if (amount < 0) {
    mBossSaved->timerHit = kHitFlashSeconds;
  }
  return health;
}

void Boss::DieNow() {
  StopFighting();
  StartRoutine(SlowMotion());
  PlaySound(acSound_ExplosionCrash);
  Jolt(Blow::Big);
  ShowVfxExplosionTextBig(Position(), true);

  // Ice would hold the clip on its first pose.
  Thaw();
  SetAnimation(E_AnimationState::Die);
  StartRoutine(UtilsMirt::DecreaseVelocityX(mRigidbody2D, kBrakeSeconds));
  mEntitySaved->speedForceX = 0;
  SetDrag(kCorpseDrag);
  mRigidbody2D->AddForce(kSinkingForce);
  StartRoutine(Explode());
  // Relies on StopFighting having refreshed hasAliveBoss. While another boss lives, the gun is
  // left as it is.
  if (!GB.hasAliveBoss) ManagerGame::instance->DisableGun(false);
}

void Boss::StopFighting() {
  // Set before RefreshHasAliveBoss, which would otherwise still find this boss alive.
  mEntitySaved->isDead = true;
  ReleaseFoodReferences();
  EndAttack();
  if (healthBar_) healthBar_->Object().Destroy();
  UtilsMirt::RefreshHasAliveBoss();
}

// A pause wins: slow motion neither starts in one nor ends one.
Routine Boss::SlowMotion() {
  if (TimeScale() == 0) co_return;
  SetTimeScale(kSlowMotionScale);
  isSlowingTime_ = true;
  co_await PlaySeconds(kSlowMotionSeconds);
  EndSlowMotion();
}

void Boss::EndSlowMotion() {
  // Gives time back only if the scale is still the one set here, so a pause begun meanwhile stays
  // in force.
  if (std::exchange(isSlowingTime_, false) && TimeScale() == kSlowMotionScale) SetTimeScale(1);
}

// The boss may be destroyed before its slow motion is over, and time must not stay slow after it.
void Boss::OnDestroy() { EndSlowMotion(); }

Routine Boss::Explode() {
  // The explosion shows after 3 seconds and the loot drops 1.65 later, at 4.65. The fade then
  // takes 2 more. Quitting is checked after each wait, as it may have begun in the meantime.
  co_await PlaySeconds(kSecondsToExplosion);
  if (GB.isQuittingFromPaused) co_return;
  ShowVfx(ManagerResource::vfxExplosionMegaBlue, WeakPoint(), {1, 1}, kExplosionSeconds);

  co_await PlaySeconds(kExplosionGatherSeconds);
  if (GB.isQuittingFromPaused) co_return;
  Jolt(Blow::Big);
  if (!UtilsMirt::isVirtualTank()) DropLoot(Position());
  FadeAway();
}

void Boss::FadeAway() {
  tween::Field(*this, mRenderer->look.glowDissolve, 0, kFadeSeconds).Then(*this, [this] {
    DieNowNow(true);
  });
}

void Boss::DieNowNow(bool willChangeMusic) {
  if (GB.isQuittingFromPaused || mEntitySaved->isGone) return;
  mBossSaved->willChangeMusic = willChangeMusic;
  // Needed for a boss that leaves alive; a killed one did this in DieNow.
  if (!mEntitySaved->isDead) StopFighting();
  DestroyManually();
}

void Boss::DestroyManually() {
  mEntitySaved->isGone = true;
  ManagerGame::instance->IncreaseQuantityBossDestroyed();
  UtilsMirt::ArrangeBoss(*this, true);
  Object().Destroy();
}

}  // namespace mirt
