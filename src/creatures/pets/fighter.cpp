/*
 * Runs the fight cycle that the fighting pets share. A countdown leads to the search for the
 * nearest boss, contact with its weakness starts the Attack clip, and the clip calls back for the
 * blow and for its end. Saved flags for resting, attacking and a spent attack decide which step
 * may come next, while subclasses fill in the blow itself. The targeted boss is checked for
 * validity again whenever Foe is asked for it.
 */
#include "creatures/pets/fighter.h"

#include "core/state/run_records.h"
#include "creatures/pets/neighbours.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "tank/entities/targeting.h"
#include "tank/rules/run.h"

namespace mirt {

using UtilsMirt::IsValidBoss;

FightingPet::FightingPet() { foodGroup = E_FoodGroup::Boss; }

void FightingPet::PrepareForWave() { mPetSaved->timerPreparing = kWavePreparationSeconds; }

// The record does not say which boss the blow was meant for.
void FightingPet::ResumeWork() {
  if (mEntitySaved->isAttacking) scriptTarget_AsBoss = NearestBoss();
}

void FightingPet::Update_Working() {
  if (targetTransform) return;
  CurrentRun().isFightingBoss ? UpdatePreparing() : Wander();
}

void FightingPet::UpdatePreparing() {
  const M_EntitySaved& saved = *mEntitySaved;
  // The countdown stands still during a rest or while the pet is unattackable, and goes on from
  // where it was.
  if (!saved.isResting && !saved.isUnattackable) {
    mPetSaved->timerPreparing -= FrameSeconds();
    // The timer may stay below zero for several frames, until the last attack has cooled down and
    // a flagged frame allows the search.
    if (mPetSaved->timerPreparing < 0 && !saved.didAttack && GB.isCallingUpdate) UpdateFindBoss();
  }
  if (!saved.isChasingFood) Wander();
}

Boss* FightingPet::NearestBoss() const {
  const Entity* nearest = UtilsMirt::GetNearestTarget(*this, GB.bossCurrent);
  return nearest ? nearest->bossComp : nullptr;
}

void FightingPet::UpdateFindBoss() {
  Boss* boss = NearestBoss();
  if (!boss) return;
  StartChasing(*boss);
  scriptTarget_AsBoss = boss;
}

void FightingPet::FixedUpdateFree() {
  Pet::FixedUpdateFree();
  // At zero the next counted frame takes the timer below it, so a cooled-down pet hunts again
  // without another preparation.
  if (CountCoolDown()) mPetSaved->timerPreparing = 0;
}

bool FightingPet::CanAttackWeapon() const {
  return !mEntitySaved->isResting && !mEntitySaved->isAttacking;
}

bool FightingPet::IsFresh() const {
  // The qualified call bypasses overrides of CanAttackWeapon, so a subclass that loosens its own
  // rule does not change what fresh means.
  return FightingPet::CanAttackWeapon() && !mEntitySaved->didAttack &&
         !mEntitySaved->isUnattackable;
}

bool FightingPet::AttackOnContact(const Collider& other) {
  Boss* boss = BossOfWeakness(other);
  // A contact refused during a turn or a rest is not lost, since stay contacts come again while
  // the two touch.
  if (!IsValidBoss(boss) || !CanAttackWeapon() || stateAnimation == E_AnimationState::Turn) {
    return false;
  }
  scriptTarget_AsBoss = boss;
  mEntitySaved->isAttacking = true;
  StartAction(E_AnimationState::Attack);
  return true;
}

void FightingPet::SpendAttack() {
  mEntitySaved->didAttack = true;
  StartCoolDown();
}

// It may have overshot during the wind-up, and must not strike at empty water.
void FightingPet::FaceFoe() {
  if (!Foe() || !isTurnNoAnim || IsNoTurnGfx()) return;
  // A negative product means that the foe is behind. With the foe at x 3, the pet at 5 and
  // Facing() 1, it is (3 - 5) * 1 = -2, so the pet flips; facing -1 gives 2 and it stays.
  if ((Foe()->WeakPoint().x - Position().x) * Facing() < 0) FlipSkeletonX();
}

void FightingPet::NowAct(E_AnimationState /*action*/) {
  FaceFoe();
  // The rest starts before the blow, so AttackNow can still change or end what has been set here.
  StartResting(finalRest);
  AttackNow();
}

void FightingPet::DoneAct(E_AnimationState /*action*/) {
  mEntitySaved->isAttacking = mPetSaved->isReallyAttacking = false;
  // The flags are cleared in any case, but on quitting from the pause the subclass's follow-up is
  // left out.
  if (!GB.isQuittingFromPaused) AttackDone();
}

Boss* FightingPet::Foe() const {
  return IsValidBoss(scriptTarget_AsBoss) ? scriptTarget_AsBoss.Get() : nullptr;
}

std::vector<Boss*> FightingPet::BossesAtWeapon() const {
  std::vector<Boss*> bosses = ValidBosses();
  std::erase_if(bosses, [this](const Boss* boss) {
    return !colliderWeapon->IsTouching(*boss->colliderWeakness);
  });
  return bosses;
}

void FightingPet::Hurt(Boss* boss) const {
  if (!boss) return;
  // The cast drops the fraction: an attack of 12.7 takes 12.
  UtilsMirt::MinusHealth_BossDamage_ByAmount(static_cast<int>(finalAttack), boss->Position(), boss);
}

void FightingPet::ThrowBoss(ThrowStrength strength, Vec2 from) {
  if (Boss* boss = Foe()) {
    const float force = boss->moveId == E_MoveId::Go ? strength.walker : strength.swimmer;
    boss->StartThrowed();
    // Normalizing leaves just the direction, so the force does not depend on how far away the boss
    // is.
    boss->mRigidbody2D->AddForce(Normalized(boss->Position() - from) * force);
  }
  // The chase ends even when there was no valid boss to throw.
  stopChasingFood_Swim();
}

}  // namespace mirt
