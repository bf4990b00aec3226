#pragma once

#include "core/state/ids.h"
#include "core/state/record.h"

namespace mirt {

// What every fish, pet and boss saves. Timers are in seconds and positions in world units.
struct M_EntitySaved {
  int uuid = 0;           // from GB.uidFishVTTank
  int uuidFood = 0;       // the catch that a Booling holds
  bool isInited = false;  // placed once, so a restored object does not arrive anew
  float x = 0;
  float y = 0;
  bool isUnattackable = false;
  bool isWorking = false;
  float timerWorking = 0;
  bool isResting = false;
  float timerResting = 0;
  bool isPoisonous = false;
  float timerPoisonous = 0;
  float scaleOriginal = 0;  // before growth and effects
  int countDrop = 0;        // drops left of the singing pet's series
  bool isChasingFood = false;
  float rotationSpeedTmp = 0;
  bool isCompleteAnimation = false;
  E_AnimationState stateAnimationNext{};
  E_AnimationState stateAnimation{};
  float skeletonScaleX = 0;  // its sign is the facing
  float skeletonScaleY = 0;
  float skeletonAnimation_TimeScale = 0;
  float skeletonAnimation_AnimationTime = 0;
  float rigidbody2D_VelocityX = 0;
  float rigidbody2D_VelocityY = 0;
  float rigidbody2D_Drag = 0;
  float rigidbody2D_GravityScale = 0;
  bool isGone = false;           // dead and out of the tank
  int countGoingVertically = 0;  // vertical swims in a row in one direction
  bool isAttacking = false;
  bool isTooSlow = false;
  bool isPreferAnimIdle = false;
  float timerIdle = 0;
  bool isGettingNearestTarget = false;
  bool isJumping = false;
  bool isReachVerticalWall = false;
  bool isDead = false;
  bool isGoingLeft = false;
  bool isGoingTop = false;
  bool canCheckSlowDown = false;
  bool canForceSlowDown = false;
  float timerMove = 0;
  float speedMin = 0;
  bool isSpawning = false;
  bool isDragSpawning = false;
  bool isJumpInSpawning = false;
  float timerSpawning = 0;
  float timerDropElapsed = 0;
  float speedForceX = 0;
  float speedForceY = 0;
  float speedMax = 0;
  bool isEvil = false;  // turned against the others
  float timerEvil = 0;
  bool isShielding = false;
  float timerShielding = 0;
  bool isPushingUpByPetKeepFishUp = false;
  float timerPushingUpByPetKeepFishUp = 0;
  bool isFollowingPetDirector = false;
  bool isBeingSwallowed = false;
  bool isDroppingByPetSing = false;
  float forcePushedUp = 0;
  bool isCollected = false;  // eaten or picked up
  int countTimesEatToGrow = 0;
  bool canEatReally = false;
  bool isHungryMuch = false;
  bool isHungry = false;
  float timerHungryElapsed = 0;
  bool isDoneCheckAnimIdleChaseFood = false;
  bool isDoneCheckAnimGoChaseFood = false;
  bool didAttack = false;
  float timerDidAttack = 0;
  float timerFindAnotherFood = 0;

  MIRT_FIELDS(M_EntitySaved, uuid, uuidFood, isInited, x, y, isUnattackable, isWorking,
              timerWorking, isResting, timerResting, isPoisonous, timerPoisonous, scaleOriginal,
              countDrop, isChasingFood, rotationSpeedTmp, isCompleteAnimation, stateAnimationNext,
              stateAnimation, skeletonScaleX, skeletonScaleY, skeletonAnimation_TimeScale,
              skeletonAnimation_AnimationTime, rigidbody2D_VelocityX, rigidbody2D_VelocityY,
              rigidbody2D_Drag, rigidbody2D_GravityScale, isGone, countGoingVertically, isAttacking,
              isTooSlow, isPreferAnimIdle, timerIdle, isGettingNearestTarget, isJumping,
              isReachVerticalWall, isDead, isGoingLeft, isGoingTop, canCheckSlowDown,
              canForceSlowDown, timerMove, speedMin, isSpawning, isDragSpawning, isJumpInSpawning,
              timerSpawning, timerDropElapsed, speedForceX, speedForceY, speedMax, isEvil,
              timerEvil, isShielding, timerShielding, isPushingUpByPetKeepFishUp,
              timerPushingUpByPetKeepFishUp, isFollowingPetDirector, isBeingSwallowed,
              isDroppingByPetSing, forcePushedUp, isCollected, countTimesEatToGrow, canEatReally,
              isHungryMuch, isHungry, timerHungryElapsed, isDoneCheckAnimIdleChaseFood,
              isDoneCheckAnimGoChaseFood, didAttack, timerDidAttack, timerFindAnotherFood);
};

}  // namespace mirt
