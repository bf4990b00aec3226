/*
 * Keeps the passing states of a boss: fear, poison, a throw, frost, fire and the pull of the lamp.
 * The methods that start them write flags and timers into the record, `UpdateStatus` and
 * `UpdateFrozen` run those for all but the throw, and `UpdateLook` turns the `isTweening_` flags
 * into colours. The flags for fear, poison, frost and fire go up with their state and down when it
 * ends.
 */
#include "core/state/cs_tank.h"
#include "creatures/bosses/boss.h"
#include "tank/entities/roster.h"
#include "tank/rules/timer.h"

namespace mirt {
namespace {

constexpr float kFearSeconds = 5;
constexpr float kBurnSeconds = 4;
constexpr float kFireProtectionSeconds = 0.4f;
constexpr int kFramesPerPoisonHit = 20;
constexpr float kThrowSteps = 2;

constexpr float kFearBrightness = 2;
constexpr float kHitTint = 0.55f;
constexpr Color kHitColor = Color::Rgb(0xff5a48);

void Approach(float& value, float target, float maxChange) {
  // From 1 towards 2 with a step of 0.1 this gives 1.1, and from 1.95 exactly 2, so it doesn't
  // overshoot. `maxChange` must not be negative.
  value = Clamp(target, value - maxChange, value + maxChange);
}

}  // namespace

void Boss::StartFear() {
  mBossSaved->isFearing = mBossSaved->isTweening_Fear = true;
  mBossSaved->timerFearing = kFearSeconds;
}

void Boss::StartPoisonous() {
  mEntitySaved->isPoisonous = mBossSaved->isTweening_Poisonous = true;
  mEntitySaved->timerPoisonous = CS::TIMER_POISONOUS_BOSS_BY_PET_POISON;
  // Counts updates, not seconds. From zero, the first hit lands on the 20th update, and a new dose
  // starts that wait again.
  mBossSaved->timerDamage_ByPetAttackPoison = 0;
}

void Boss::StartThrowed() {
  mBossSaved->isThrowed = true;
  mBossSaved->timerThrowed = kThrowSteps;
}

void Boss::DamageByPetAttackFrozen(float seconds) {
  if (mEntitySaved->isDead) return;
  mBossSaved->isFrozen = mBossSaved->isTweening_Frozen = true;
  // Replaces what was left of an earlier freeze, even if the new time is shorter.
  mBossSaved->timerFrozen = seconds;
  SetAnimationTimeScale(0);
  mRigidbody2D->SetVelocity({});
}

void Boss::DamageByPetAttackFire(int amount) {
  M_BossSaved& saved = *mBossSaved;
  // `exchange` raises the flag and tells whether it was up already. A second flame 0.3 seconds
  // after the first is thus ignored, and doesn't lengthen the burn either.
  if (std::exchange(saved.isUndamagable_ByPetAttackFire, true)) return;
  UtilsMirt::MinusHealth_BossDamage_ByAmount(amount, Position(), this);
  saved.timerUndamagable_ByPetAttackFire = kFireProtectionSeconds;
  saved.isBurning = saved.didShowEffectBurning = saved.isTweening_Burn = true;
  saved.timerBurning = kBurnSeconds;
}

void Boss::StartFollowingPetAttackLamp() {
  EntityFinal* lamp = FindPet(E_PetId::AttackLamp);
  if (!lamp) return StopFollowingPetAttackLamp();
  // Raised ahead of the check below, so a boss that can't turn right now still remembers the lamp.
  mBossSaved->isFollowingPetAttackLamp = true;
  // An attack ends only with its clip, so it is left to finish. `DoneAttack` comes back here.
  if (mBossSaved->isInvincible || mEntitySaved->isAttacking || mEntitySaved->isDead) return;

  targetTransform = lamp;
  mEntitySaved->isChasingFood = true;
  mEntitySaved->isResting = false;
  SetDrag(CS::PHYSICS_DRAG_FISH_DEFAULT);
  CalculateProperty_Speed__MoveSwim(true);
  // Both values are scaled in place, after the speed has been worked out. With the 1.5 of
  // `BossNine`, a `speedMax` of 4 becomes 6.
  mEntitySaved->speedForceX *= HasteWhenLured();
  mEntitySaved->speedMax *= HasteWhenLured();
  if (moveId == E_MoveId::Swim) SetAnimation(E_AnimationState::Swim, {.isLoop = true});
}

void Boss::StopFollowingPetAttackLamp() {
  mBossSaved->isFollowingPetAttackLamp = false;
  ReleaseFoodReferences();
  mEntitySaved->isChasingFood = false;
  SetDrag(CS::PHYSICS_DRAG_FISH_DEFAULT);
}

void Boss::SufferAttackOf(E_PetId attacker) {
  // Looked up at each hit, so the damage follows the pet's present attack and stops when there is
  // no such pet.
  const EntityFinal* pet = FindPet(attacker);
  if (!pet) return;
  // The cast drops the fraction: an attack of 7.9 costs 7.
  UtilsMirt::MinusHealth_BossDamage_ByAmount(static_cast<int>(pet->finalAttack), Position(), this);
}

void Boss::UpdateStatus() {
  M_BossSaved& saved = *mBossSaved;
  RunsOut(saved.timerHit);
  if (mEntitySaved->isPoisonous) UpdatePoison();
  if (RunsOut(saved.isFearing, saved.timerFearing)) saved.isTweening_Fear = false;
  RunsOut(saved.isUndamagable_ByPetAttackFire, saved.timerUndamagable_ByPetAttackFire);
  if (RunsOut(saved.isBurning, saved.timerBurning)) {
    saved.didShowEffectBurning = saved.isTweening_Burn = false;
  }
  // The lure has no timer and lasts as long as the pet can be found.
  if (saved.isFollowingPetAttackLamp && !FindPet(E_PetId::AttackLamp)) StopFollowingPetAttackLamp();
}

void Boss::UpdatePoison() {
  if (++mBossSaved->timerDamage_ByPetAttackPoison % kFramesPerPoisonHit == 0) {
    SufferAttackOf(E_PetId::AttackPoison);
  }
  if (RunsOut(mEntitySaved->isPoisonous, mEntitySaved->timerPoisonous)) {
    mBossSaved->isTweening_Poisonous = false;
  }
}

void Boss::UpdateFrozen() {
  if (RunsOut(mBossSaved->isFrozen, mBossSaved->timerFrozen)) Thaw();
}

void Boss::Thaw() {
  mBossSaved->isFrozen = mBossSaved->isTweening_Frozen = false;
  SetAnimationTimeScale(1);
}

// The look follows the record, so effects that overlap or were restored need no care of their own.
void Boss::UpdateLook(float maxChange) {
  const M_BossSaved& saved = *mBossSaved;
  const bool isAlive = !mEntitySaved->isDead;
  // A dead boss gets 0 throughout, so its effects fade even while their flags are still up.
  const auto share = [isAlive](bool isOn) { return isOn && isAlive ? 1.0f : 0.0f; };
  Look& look = mRenderer->look;
  Approach(look.brightness, Lerp(1.0f, kFearBrightness, share(saved.isTweening_Fear)), maxChange);
  Approach(look.burn, share(saved.isTweening_Burn), maxChange);
  // Frost and poison share one channel, which stays up until both are over.
  Approach(look.frozen, share(saved.isTweening_Frozen || saved.isTweening_Poisonous), maxChange);
  Approach(look.hologram, share(saved.isTweening_Hologram), maxChange);
  // Set outright instead of eased, so a hit shows at once.
  look.strongTint = kHitTint * share(saved.timerHit > 0);
  look.tint = kHitColor;
}

}  // namespace mirt
