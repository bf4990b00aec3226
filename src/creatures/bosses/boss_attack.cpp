/*
 * Decides when a boss attacks and turns the events of its attack clip into hits on fish. A timer
 * or a contact leads to AttackReally, which starts the rest, picks the first or second attack and
 * plays its clip. The clip's events then open and close the damage phase through isAttackingDamage
 * and finally end the attack. Fish die through DestroyTartget, which keeps the count that Sweep
 * checks against the level's limit.
 */
#include <ranges>

#include "core/state/gb.h"
#include "core/utils/random.h"
#include "creatures/bosses/boss.h"
#include "creatures/bosses/boss_kinds.h"
#include "creatures/projectiles/contact.h"
#include "tank/entities/fish.h"
#include "tank/entities/targeting.h"
#include "tank/rules/run.h"
#include "tank/rules/timer.h"

namespace mirt {
namespace {

constexpr float kBiteDragRatio = 3;

}  // namespace

float Boss::DrawWait() const {
  return RandomFloat(timerGonnaAttackOriginLower, timerGonnaAttackOriginUpper);
}

void Boss::CalculateCountAttackMax() { mBossSaved->countAttackMax = RandomInt(1, 3); }

void Boss::UpdateAttackTimers() {
  if (mEntitySaved->isResting) {
    if (RunsOut(mEntitySaved->isResting, mEntitySaved->timerResting)) EndRest();
    return;
  }
  // Runs only outside a rest, so the two times add up: a rest of 2 seconds and a wait of 3 put the
  // next attack 5 seconds after this one began.
  mBossSaved->timerGonnaAttack -= FrameSeconds();
  if (mBossSaved->timerGonnaAttack >= 0) return;
  if (Kind().tactic != Tactic::Hunts) {
    AttackReally(Kind().tactic == Tactic::Alternates);
  } else if (GB.isCallingUpdate) {
    // The timer stays below zero until an attack draws a new wait, so a hunter keeps searching
    // until it strikes.
    UpdateFindFood(true);
  }
}

// The rest starts with the attack, not after it.
void Boss::AttackReally(bool isFirstAttack) {
  M_EntitySaved& saved = *mEntitySaved;
  if (!UtilsMirt::IsValidBoss(this) || saved.isResting) return;
  // Leaves before the timer is drawn again, so the attack comes as soon as there is a fish.
  if (Kind().needsFish && GB.fishCurrent_All.empty()) return;

  if (Kind().tactic != Tactic::Hunts) ++mBossSaved->countAttackType;
  saved.isResting = saved.isAttacking = true;
  saved.timerResting = timerRestingOriginShort;
  mBossSaved->noFishAttacked = 0;
  const bool isSecond = TakeTurnOfSecondAttack() || !isFirstAttack;
  mBossSaved->timerGonnaAttack = DrawWait();
  if (moveId == E_MoveId::Go) stopChasingFood_Go();
  // Must precede the SetAnimation call below: a kind may clear isAttacking here, and that decides
  // whether the clip loops.
  BeginAttack(isSecond);

  SetAnimationTimeScale(1);
  // An attack that is over as soon as it began has no clip to wait for: its pose loops.
  SetAnimation(isSecond ? E_AnimationState::Attack2 : E_AnimationState::Attack,
               {.isLoop = !saved.isAttacking});
}

bool Boss::TakeTurnOfSecondAttack() {
  if (Kind().tactic != Tactic::Alternates || !enableMoreAttackTypes) return false;
  // With a maximum of 2, the counts 1 and 2 give the first attack and 3 gives the second. Then the
  // count restarts and a new maximum is drawn.
  if (mBossSaved->countAttackType <= mBossSaved->countAttackMax) return false;
  mBossSaved->countAttackType = 0;
  CalculateCountAttackMax();
  return true;
}

void Boss::AttackAreaStay(Collider& other) {
  const bool isBusy = mEntitySaved->isAttacking || mEntitySaved->isResting || mBossSaved->isFrozen;
  if (!isBusy && AttacksOnContact() && IsPrey(other)) AttackReally(true);
}

bool Boss::IsPrey(const Collider& other) const {
  return UtilsMirt::IsValidFood_Fish(FishOf(other));
}

// Multiplies the present drag, so a second call without a reset in between would make it nine
// times as strong.
void Boss::SlowDownToBite() { SetDrag(mRigidbody2D->Drag() * kBiteDragRatio); }

void Boss::HandleAnimationState_Event(std::string_view event) {
  if (mEntitySaved->isDead) return;
  if (event == "now-attack") {
    mBossSaved->isAttackingDamage = true;
    NowAttack();
  } else if (event == "now-attack2") {
    mBossSaved->isAttackingDamage = true;
    NowAttack2();
  } else if (event == "now-vfx") {
    NowVfx();
  } else if (event == "now-vfx2") {
    NowVfx2();
  } else if (event.starts_with("end-attack")) {
    // Matched by prefix, so a clip may add a suffix to tell its attacks apart.
    mBossSaved->isAttackingDamage = false;
    CheckAttackDamage();
  } else if (event.starts_with("done-attack") && !GB.isQuittingFromPaused) {
    mEntitySaved->isCompleteAnimation = true;
    DoneAttack();
  }
}

void Boss::DoneAttack() {
  SetAnimationNormal(true);
  mEntitySaved->isAttacking = false;
  if (mBossSaved->isFollowingPetAttackLamp) {
    // Taken up again here, because the attack interrupted the way to the lamp.
    StartFollowingPetAttackLamp();
  } else if (moveId == E_MoveId::Swim) {
    stopChasingFood_Swim();
  }
}

bool Boss::CanAttackWeapon() const {
  // A narrow default: the attack must have outlasted its rest and the boss must be invincible.
  // Kinds that wound by touch alone override it.
  return mEntitySaved->isAttacking && !mEntitySaved->isResting && mBossSaved->isInvincible;
}

void Boss::WeaponStay(Collider& other) {
  if (UtilsMirt::IsValidBoss(this) && mBossSaved->isAttackingDamage && CanAttackWeapon()) {
    WeaponHit(other);
  }
}

void Boss::WeaponHit(Collider& other) {
  if (Fish* fish = FishOf(other); IsVulnerable(fish)) DestroyTartget(*fish);
}

void Boss::DestroyTartget(Fish& fish) {
  // A fish can be touched more than once before it is gone; only the first touch counts it.
  if (std::exchange(fish.mEntitySaved->isCollected, true)) return;
  ++mBossSaved->noFishAttacked;
  fish.DestroyManually();
}

// It stops once it is past the level's number, so it takes one fish more than that.
void Boss::Sweep() {
  // A copy, so that killing fish cannot disturb the walk through the list.
  const EntityList shoal = GB.fishCurrent_All;
  for (const Entity* entry : shoal | std::views::reverse) {
    // With a limit of 2, the counts 0, 1 and 2 let another fish through and 3 stops the sweep.
    if (mBossSaved->noFishAttacked > CurrentRun().numberMaxOfFishToKillInOneAttack) return;
    if (entry && IsVulnerable(entry->fishComp) && colliderWeapon->Contains(entry->Position())) {
      DestroyTartget(*entry->fishComp);
    }
  }
}

}  // namespace mirt
