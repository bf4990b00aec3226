#pragma once

#include <memory>
#include <string_view>

#include "core/state/entity_record.h"
#include "engine/animation/rig.h"
#include "tank/entities/entity.h"

namespace mirt {

// How `SetAnimation` plays a state.
struct AnimationOptions {
  bool isLoop = false;
  float timeScale = 1;
  // Gives way to a one-shot clip that is still running, and does not restart the same state.
  bool isWaitForLastAnimation = false;
  E_AnimationState next = E_AnimationState::None;  // becomes `stateAnimationNext`
};

// What fish, pets and bosses have in common. It never drives itself: each family's `OnFrame` and
// `OnPhysicsStep` call these operations. Whatever must survive a save lives in the record.
class EntityFinal : public Entity {
 public:
  // Ties it to its family's record, such as an `M_FishSaved`.
  template <class Record>
  void BindRecord(const std::shared_ptr<Record>& record, bool isNew) {
    mEntitySaved = {record, &record->mEntitySaved};
    isFirstTimeCreated = isNew;
    if (isNew) mEntitySaved->isInited = true;
  }
  // Whether it carries on from a saved state. Ask no later than in `initMaterial`.
  bool IsRestored() const { return !isFirstTimeCreated && mEntitySaved->isInited; }
  bool IsBoss() const { return entityType == E_EntityType::Boss; }
  bool IsBoss(E_BossId id) const { return IsBoss() && bossId == id; }

  // Life (entity_final.cpp).
  // Shrinks a new creature where the tank is narrow.
  void FitToScreen();
  void InitPhysics();
  // Copies its place, its motion and its clip's time into the record.
  void SaveState();
  void SetDrag(float drag);
  // Dissolves after `delay` seconds, once, and then `DestroyManually`.
  void GoneNow(float delay = 0);
  virtual void DestroyManually() = 0;

  // Animation and facing (entity_animation.cpp).
  void InitAnimation();
  void ResumeAnimation();
  // False when the request had to give way.
  bool SetAnimation(E_AnimationState state, const AnimationOptions& options = {});
  virtual void SetAnimationNormal(bool isWaitForLastAnimation,
                                  E_AnimationState forced = E_AnimationState::None) = 0;
  void SetAnimationGo();
  void SetAnimationTimeScale(float scale);
  void CheckAnimSpeed();
  // 1 while it looks to the right, -1 to the left.
  float Facing() const { return (SkeletonScaleX() > 0) == isGxfLookingRight ? 1 : -1; }
  float SkeletonScaleX() const;
  void SetSkeletonScaleX(float scale);
  void FlipSkeletonX() { SetSkeletonScaleX(-SkeletonScaleX()); }
  // Turns only the picture upside down, or back.
  void FlipSkeletonY();
  bool IsNoTurnGfx() const { return attackId == E_AttackId::AttackThunder; }
  virtual void CheckTurn();
  virtual void FixedUpdateTurn_NonAnim();
  virtual void FixedUpdateTurn_Anim();

  // Wandering and arriving (entity_movement.cpp).
  // The step of its `moveId`: after its target while it chases, or else wandering.
  void FixedUpdateMove();
  // The first leg of its `moveId`, or with `isInit` false a later one.
  void InitMove(bool isInit);
  virtual void InitMove_Swim(bool isInit);
  virtual void InitMove_Go(bool isInit);
  virtual void InitMove_Jumpy(bool /*isInit*/) {}
  virtual void UpdateMove_Swim_Go();
  virtual void FixedUpdateMove_Swim();
  virtual void FixedUpdateMove_Go();
  virtual void FixedUpdateMove_Jumpy() {}
  virtual void FixedUpdateMove_Jelly() {}
  virtual void FixedUpdateMove_Spawn();
  // The push and the speed cap of a leg, for swimmers and walkers alike. `isMax` is for a chase.
  void CalculateProperty_Speed__MoveSwim(bool isMax, bool isOriginal = false);
  void CalculateSlowDown();
  // For callers on every second step only: `force` counts twice.
  void Push(Vec2 force);
  void CapSpeed(float limit);
  // Sets `heightEntity` and `yPlusRig` from the picture's present size.
  void MeasureRig();
  // True when it had to be moved back down.
  bool KeepBelowTop();

  // Chasing (entity_chase.cpp).
  virtual void UpdateFindFood(bool willCalculateSpeed);
  virtual bool IsTargetValid() const;
  void ReleaseFoodReferences();
  virtual void FixedUpdateChaseFood_Swim();
  virtual void FixedUpdateChaseFood_Go();
  virtual void FixedUpdateChaseFood_Jumpy() {}
  virtual void FixedUpdateChaseFood_Jelly() {}
  void ChaseTarget_Swim();
  void stopChasingFood_Swim(bool isReleaseTarget = true, float dragRatio = 2,
                            float timerMoveRatio = 2);
  void stopChasingFood_Go();
  void stopChasingFood_Jumpy();
  void stopChasingFood_Jelly();

  // Dropping (entity_drop.cpp).
  // A coin, a baby or a pellet, by `dropMoneyType` and `dropFoodType`.
  void NowDrop();
  void DropMoneyReally(bool isLeft);
  Vec2 DropPoint() const { return Position() + Vec2{0, heightEntity / 2}; }
  virtual void StopEffectDrop() {}

  std::shared_ptr<M_EntitySaved> mEntitySaved;
  bool isFirstTimeCreated = false;  // until its second frame
  int counter = 0;                  // frames seen

  Handle<SceneObject> skeleton;   // its x scale is the facing; what is below it turns along
  Handle<Rig> skeletonAnimation;  // none for a Jelly
  E_AnimationState stateAnimation = E_AnimationState::None;
  E_AnimationState stateAnimationNext = E_AnimationState::None;  // after a one-shot clip
  bool isTurnNoAnim = false;
  bool isGxfLookingRight = false;
  float heightEntity = 0;  // in the world, at its present size
  float yPlusRig = 0;      // how far below the top of the tank it stays

  E_MoveId moveId = E_MoveId::Swim;
  E_AttackId attackId = E_AttackId::None;
  float finalSpeed = 100;  // a force
  float finalVelocityMax = 2.5f;
  float speedForceXOriginal = 150;  // these two are for the few that wander at a pace of their own
  float speedMaxOriginal = 2.5f;
  float dragAtSpawn = 6;
  float finalRest = 0.5f;
  float finalAttack = 10;

  E_FoodGroup foodGroup = E_FoodGroup::Normal;
  const std::vector<Handle<Entity>>* foodsCurrent = nullptr;  // the live list that it searches
  Handle<Entity> targetTransform;
  Handle<Fish> scriptTarget_AsFish;
  Handle<Boss> scriptTarget_AsBoss;
  Vec2 positionDestination;  // where a chase without a target leads
  float distanceToChaseFood = 0.3f;
  float yPlusChasingTarget = 0;

  E_MoneyId dropMoneyType = E_MoneyId::None;
  E_MoneyId dropMoneyTypeMax = E_MoneyId::None;
  E_FoodQuality dropFoodType = E_FoodQuality::None;
  float dropTimer = 0;
  float yForceMoneyDrop = 70;

 protected:
  explicit EntityFinal(E_EntityType type);

  // Before its first frame, in this order.
  void OnStart() final;
  virtual void CalculateSize(bool /*isAnimated*/) {}
  virtual void StartXtraBase() {}
  virtual void FinalizeData() {}
  virtual void LastWork() {}

  // A family calls it first in every frame. On the second it runs `initMaterial`.
  void UpdateXtra();
  virtual void initMaterial() {}
  // Until then a family does nothing in a physics step.
  bool IsReadyToMove() const { return counter > 2; }

  bool IsStanding() const { return SpeedAcross() < kStandingSpeed; }

  virtual void HandleAnimationState_Event(std::string_view /*event*/) {}
  // At the end of every round of the clip that is playing.
  virtual void HandleAnimationState_Complete() {}

 private:
  static constexpr float kStandingSpeed = 0.001f;

  void FinishLeg();
  void StartNextLeg();
  void MatchClipToSpeed();
  bool IsNearWallAhead() const;
  float SpeedAcross() const;
  float SwimSpeedCap() const;
  void PursueOnFoot();
  void ReconsiderTarget(float gap);
  void WalkToTarget();
  void WaitAtTarget();
  Vec2 Mirror() const;
  void DropBaby();
  void DropCoin();
  void DropPellet();
};

}  // namespace mirt
