/*
 * Moves creatures towards their targets and ends the chase when a target is lost. `UpdateFindFood`
 * picks a target, and the fixed updates then check it with `IsTargetValid` and either pursue or
 * stop. Swimmers push straight at the target, while walkers push only sideways and attack or wait
 * once near. The saved record holds the chase flags and timers that all of these share.
 */
#include "core/state/cs_tank.h"
#include "core/state/gb.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/fish.h"
#include "tank/entities/targeting.h"
#include "tank/items/food.h"
#include "tank/items/money.h"

namespace mirt {
namespace {

constexpr float kPullReach = 5;
constexpr float kPullDragRatio = 3;
constexpr float kSaveLifeDrag = 10;
constexpr float kReconsiderSeconds = 2;
constexpr float kReconsiderDistance = 4;

}  // namespace

void EntityFinal::UpdateFindFood(bool willCalculateSpeed) {
  // A held target blocks the search, so it must be released before another can be found.
  if (targetTransform || !foodsCurrent || foodsCurrent->empty()) return;
  const bool isFirstSearch = !std::exchange(mEntitySaved->isGettingNearestTarget, true);
  Entity* target = UtilsMirt::GetNearestTarget(*this, *foodsCurrent, isFirstSearch);
  if (!target) return;

  targetTransform = target;
  scriptTarget_AsFish = target->fishComp;
  mEntitySaved->isChasingFood = true;
  // Jelly takes the target but keeps its drag and speed; Jumpy gets the new drag but no swim
  // speed.
  if (moveId == E_MoveId::Jelly) return;
  SetDrag(CS::PHYSICS_DRAG_FISH_DEFAULT);
  if (willCalculateSpeed && moveId != E_MoveId::Jumpy) CalculateProperty_Speed__MoveSwim(true);
}

bool EntityFinal::IsTargetValid() const {
  const Entity* target = targetTransform;
  if (!target || !target->Object().IsActive() || target->Object().IsDoomed()) return false;
  if (target->foodComp) return !target->foodComp->mFoodSaved->isCollected;
  if (target->moneyComp) return !target->moneyComp->mMoneySaved->isCollected;
  // What is neither food nor money must be a creature, as `creatureComp` is used unchecked.
  const M_EntitySaved& saved = *target->creatureComp->mEntitySaved;
  return !saved.isDead && !saved.isSpawning && !saved.isCollected;
}

void EntityFinal::ReleaseFoodReferences() {
  targetTransform = nullptr;
  scriptTarget_AsFish = nullptr;
  scriptTarget_AsBoss = nullptr;
}

void EntityFinal::FixedUpdateChaseFood_Swim() {
  if (!GB.isCallingUpdateFastest) return;
  if (IsTargetValid()) {
    // `isChasingFood` lets the stop below run once per chase. Repeated, it would multiply the drag
    // again each time.
    ChaseTarget_Swim();
  } else if (mEntitySaved->isChasingFood) {
    stopChasingFood_Swim();
    SetAnimationTimeScale(1);
  }
}

void EntityFinal::ChaseTarget_Swim() {
  Vec2 destination = positionDestination;
  // Director heads for `positionDestination` even with a target, and needs a valid target only to
  // move at all.
  if (petId == E_PetId::Director) {
    if (!IsTargetValid()) return;
  } else if (targetTransform) {
    destination = targetTransform->Position();
    // Its origin is at its belly, so it aims low to bring its mouth to the target.
    if (yPlusChasingTarget > 0) {
      const bool isAbove = Position().y > destination.y;
      destination.y -= yPlusChasingTarget + (isAbove ? CS::Y_PLUS_CHASING_TARGET__BELOW : 0);
    }
  }
  // The direction is normalised, so the push is equally strong at any distance.
  Push(Normalized(destination - Position()) * mEntitySaved->speedForceX);
  CapSpeed(SwimSpeedCap());
}

void EntityFinal::FixedUpdateChaseFood_Go() {
  M_EntitySaved& saved = *mEntitySaved;
  if (!GB.isCallingUpdateFastest || saved.didAttack || saved.isResting) return;
  if (IsTargetValid()) return PursueOnFoot();

  const Fish* prey = targetTransform ? targetTransform->fishComp : nullptr;
  // A spawning fish doesn't count as valid, but it is kept as the target until it has spawned.
  if (prey && prey->mEntitySaved->isSpawning) return;
  if (fishComp) fishComp->ReleaseFood_NotEaten();
  if (saved.isChasingFood) {
    stopChasingFood_Go();
    SetAnimationTimeScale(1);
  }
}

void EntityFinal::PursueOnFoot() {
  const Vec2 offset = targetTransform->Position() - Position();
  // The larger of the two distances counts: an offset of (3, -4) is a gap of 4.
  const float gap = std::fmax(std::abs(offset.x), std::abs(offset.y));
  using enum E_AttackId;
  switch (attackId) {
    case Pull:
      if (gap < kPullReach) {
        // From now on `FixedUpdateChaseFood_Go` returns early, so the pull isn't started again
        // while this flag is set.
        mEntitySaved->didAttack = true;
        SetAnimation(E_AnimationState::Eat, {.next = E_AnimationState::Idle});
        SetDrag(mRigidbody2D->Drag() * kPullDragRatio);
        break;
      }
      [[fallthrough]];
    case CollectMoney:
      ReconsiderTarget(gap);
      [[fallthrough]];
    case SaveLife:
    case KeepFishUp:
    case Shield:
    case AttackThunder:
    case AttackBiteBottom:
    case AttackBiteBottomHigh:
      return WalkToTarget();
    default:
      break;
  }
  // Reached by attacks not listed above and by a pull that has just begun; only a boss still walks
  // then.
  if (IsBoss()) WalkToTarget();
}

// Now and then it trades a distant target for the nearest one.
void EntityFinal::ReconsiderTarget(float gap) {
  if (IsBoss() || !foodsCurrent || foodsCurrent->size() < 2) return;
  float& timer = mEntitySaved->timerFindAnotherFood;
  timer += FrameSeconds();
  if (timer <= kReconsiderSeconds) return;
  // Restarts before the distance is tested, so a target within 4 units is kept for at least
  // another 2 seconds. At a gap of 6 it is given up.
  timer = 0;
  if (gap <= kReconsiderDistance) return;
  ReleaseFoodReferences();
  UpdateFindFood(true);
}

void EntityFinal::WalkToTarget() {
  // `ReconsiderTarget` may have let go of the target without finding another.
  if (!targetTransform) return;
  M_EntitySaved& saved = *mEntitySaved;
  const float across = targetTransform->Position().x - Position().x;
  if (std::abs(across) <= distanceToChaseFood) return WaitAtTarget();

  // Set before `SetAnimationGo`, which reads it to choose between walking forwards and backwards.
  saved.isGoingLeft = across < 0;
  saved.isDoneCheckAnimIdleChaseFood = false;
  // The flag starts the walking clip once, not anew at each step.
  if (!std::exchange(saved.isDoneCheckAnimGoChaseFood, true)) SetAnimationGo();
  Push({saved.isGoingLeft ? -saved.speedForceX : saved.speedForceX, 0});
  CapSpeed(saved.speedMax);
  CheckAnimSpeed();
}

void EntityFinal::WaitAtTarget() {
  M_EntitySaved& saved = *mEntitySaved;
  if (attackId == E_AttackId::SaveLife) {
    saved.isDoneCheckAnimGoChaseFood = false;
    saved.didAttack = true;
    SetAnimation(E_AnimationState::Attack, {.next = E_AnimationState::Idle});
    SetDrag(kSaveLifeDrag);
  } else if (!saved.isDoneCheckAnimIdleChaseFood) {
    // Others idle only after they have come to a stand; until then this is tested again at each
    // call.
    saved.isTooSlow = IsStanding();
    if (!saved.isTooSlow) return;
    saved.isDoneCheckAnimIdleChaseFood = true;
    saved.isDoneCheckAnimGoChaseFood = false;
    SetAnimation(E_AnimationState::Idle, {.isLoop = true, .isWaitForLastAnimation = true});
  }
}

void EntityFinal::stopChasingFood_Swim(bool isReleaseTarget, float dragRatio,
                                       float timerMoveRatio) {
  M_EntitySaved& saved = *mEntitySaved;
  saved.speedForceX = saved.speedForceY = 0;
  // A ratio of 2 turns 3 seconds left into 1.5. It must not be zero.
  saved.timerMove /= timerMoveRatio;
  SetDrag(mRigidbody2D->Drag() * dragRatio);
  if (isReleaseTarget) ReleaseFoodReferences();
  saved.isChasingFood = false;
}

void EntityFinal::stopChasingFood_Go() {
  M_EntitySaved& saved = *mEntitySaved;
  saved.speedForceX = 0;
  saved.timerMove = petId == E_PetId::CollectMoneyBottom ? 0 : saved.timerMove / 2;
  // Raises the present drag to brake: 0.5 becomes 2.5 for a boss and 1 for others.
  SetDrag(mRigidbody2D->Drag() * (IsBoss() ? 5 : 2));
  if (attackId != E_AttackId::Pull) ReleaseFoodReferences();
  saved.isChasingFood = false;
  // Both are cleared so that the next chase can start its clips again.
  saved.isDoneCheckAnimIdleChaseFood = saved.isDoneCheckAnimGoChaseFood = false;
}

// Leaves force, drag and move timer alone, unlike the stops for swimmers and walkers.
void EntityFinal::stopChasingFood_Jumpy() {
  ReleaseFoodReferences();
  mEntitySaved->isChasingFood = false;
}

void EntityFinal::stopChasingFood_Jelly() {
  mEntitySaved->speedForceX = mEntitySaved->speedForceY = 0;
  stopChasingFood_Jumpy();
}

}  // namespace mirt
