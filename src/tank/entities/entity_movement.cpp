/*
 * Moves creatures about the tank in legs, and brings newcomers in from above. `InitMove` draws a
 * direction, a force, a speed cap and a duration into the saved record; the frame update counts
 * the duration down, while the physics step pushes and caps the speed. Once the time is up the
 * creature glides until `FinishLeg` finds it slow enough and starts the next leg. Frame and
 * physics code meet only in the record's fields, chiefly `timerMove`, whose sign tells pushing
 * from gliding.
 */
#include "core/fx/camera_fx.h"
#include "core/state/cs_effects.h"
#include "core/state/cs_tank.h"
#include "core/state/gb.h"
#include "core/utils/bodies.h"
#include "core/utils/random.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/entity_final.h"

namespace mirt {
namespace {

constexpr float kHurryingSpeed = 1.7f;
constexpr float kChaseExtraForce = 50;
constexpr float kBrakeFactor = 8;
constexpr float kPoisonSlowness = 3;
constexpr float kFeederLowestY = -1;
constexpr float kSplashDownY = 2.5f;  // below it, the water brakes a newcomer
constexpr float kLandingShakeDelay = 0.2f;

float Around(float centre, float spread) { return RandomFloat(centre - spread, centre + spread); }
bool FlipCoin() { return RulesRandom().Chance(0.5f); }
float Signed(float value, bool isNegative) { return isNegative ? -value : value; }

bool WalksAtOwnPace(E_PetId id) {
  using enum E_PetId;
  return id == CollectMoneyBottom || id == SaveLife || id == KeepFishUp;
}

Routine ShakeOnLanding() {
  co_await PlaySeconds(kLandingShakeDelay);
  // Tested after the wait, since the player may have quit during it.
  if (!GB.isQuittingFromPaused) UtilsMirt::CameraShake(CS::CAMERA_SHAKE_TYPE__JUMP_BIG);
}

}  // namespace

void EntityFinal::FixedUpdateMove() {
  const bool isChasing = mEntitySaved->isChasingFood;
  switch (moveId) {
    case E_MoveId::Swim:
      return isChasing ? FixedUpdateChaseFood_Swim() : FixedUpdateMove_Swim();
    case E_MoveId::Go:
      return isChasing ? FixedUpdateChaseFood_Go() : FixedUpdateMove_Go();
    case E_MoveId::Jumpy:
      return isChasing ? FixedUpdateChaseFood_Jumpy() : FixedUpdateMove_Jumpy();
    case E_MoveId::Jelly:
      return isChasing ? FixedUpdateChaseFood_Jelly() : FixedUpdateMove_Jelly();
    default:
      return;
  }
}

void EntityFinal::InitMove(bool isInit) {
  switch (moveId) {
    case E_MoveId::Swim:
      return InitMove_Swim(isInit);
    case E_MoveId::Go:
      return InitMove_Go(isInit);
    case E_MoveId::Jumpy:
      return InitMove_Jumpy(isInit);
    default:
      return;
  }
}

void EntityFinal::CalculateProperty_Speed__MoveSwim(bool isMax, bool isOriginal) {
  M_EntitySaved& saved = *mEntitySaved;
  const bool isWalker = moveId == E_MoveId::Go;
  const float mass = mRigidbody2D->Mass();
  if (isOriginal) {
    saved.speedForceX = Around(speedForceXOriginal, 20);
    saved.speedMax = Around(speedMaxOriginal, 0.15f);
  } else if (isMax) {
    saved.speedForceX = mass * (finalSpeed + kChaseExtraForce);
    saved.speedMax = finalVelocityMax + (isWalker ? 0.2f : RandomFloat(0.1f, 0.5f));
  } else {
    saved.speedForceX = mass * RandomFloat(finalSpeed / (isWalker ? 3 : 5), finalSpeed / 2);
    saved.speedMax = RandomFloat(finalVelocityMax / 2, finalVelocityMax / 1.2f);
  }
}

void EntityFinal::InitMove_Swim(bool isInit) {
  M_EntitySaved& saved = *mEntitySaved;
  const bool isFeeder = petId == E_PetId::Feeder;
  saved.timerMove = IsBoss(E_BossId::Seven) ? RandomFloat(5, 8) : RandomFloat(2.5f, 4.5f);
  // With an idle clip to come, the leg has no push at all, so the creature just drifts until its
  // timer runs out.
  if (stateAnimationNext == E_AnimationState::Idle) {
    saved.speedForceX = saved.speedForceY = 0;
    SetAnimationTimeScale(1);
  } else {
    saved.speedForceY = RandomFloat(0.1f, 20);
    saved.speedMin = RandomFloat(0.2f, 0.6f);
    CalculateProperty_Speed__MoveSwim(false, isFeeder);
  }

  // Draws new directions but keeps the old ones, which the wall checks below compare against.
  const bool wasGoingLeft = std::exchange(saved.isGoingLeft, FlipCoin());
  const bool wasGoingTop = std::exchange(saved.isGoingTop, FlipCoin());
  saved.rotationSpeedTmp = 0;
  if (isInit) {
    SetAnimationNormal(false);
  } else {
    // One that stands still is probably pressing against a wall.
    if (IsStanding()) saved.isGoingLeft = !wasGoingLeft;
    // No vertical speed and the same vertical direction drawn again hints at the floor or the
    // surface. The second such leg forces the opposite direction; the two need not follow one
    // another, as the count is reset only here.
    const bool isStuck =
        std::abs(mRigidbody2D->Velocity().y) < kStandingSpeed && saved.isGoingTop == wasGoingTop;
    if (isStuck && ++saved.countGoingVertically >= 2) {
      saved.countGoingVertically = 0;
      saved.isGoingTop = !wasGoingTop;
    }
  }
  // Comes after the draws so that it overrules them: below -1 a Feeder is sent upwards.
  if (isFeeder && Position().y < kFeederLowestY) saved.isGoingTop = false;
  CalculateSlowDown();
}

void EntityFinal::InitMove_Go(bool isInit) {
  M_EntitySaved& saved = *mEntitySaved;
  // A chase has set its own speeds and direction, which a wandering leg must not overwrite.
  if (saved.isChasingFood) return;
  saved.timerMove = RandomFloat(3.5f, 7.5f);
  CalculateProperty_Speed__MoveSwim(false, WalksAtOwnPace(petId));
  saved.speedMin = RandomFloat(0.2f, 0.6f);
  const bool wasGoingLeft = std::exchange(saved.isGoingLeft, FlipCoin());
  if (!isInit && IsStanding()) saved.isGoingLeft = !wasGoingLeft;
  // Before the clip is chosen, which for one kind depends on the direction.
  CalculateSlowDown();
  if (isInit) {
    SetAnimationNormal(false);
  } else if (moveId == E_MoveId::Go) {
    SetAnimationGo();
  }
}

// Only the wall of its own half of the tank counts.
bool EntityFinal::IsNearWallAhead() const {
  const float x = Position().x;
  constexpr float kNear = CS::DISTANCE_FROM_SCREEN_EDGE_TO_SLOW_DOWN;
  if (mEntitySaved->isGoingLeft) return x < 0 && std::abs(CS::X_GAME - x) < kNear;
  return x > 0 && CS::X_END_GAME - x < kNear;
}

// Allows one wall check for the new leg. With a wall close ahead it turns round half of the time;
// otherwise it swims on and `UpdateMove_Swim_Go` cuts the leg short.
void EntityFinal::CalculateSlowDown() {
  M_EntitySaved& saved = *mEntitySaved;
  saved.canCheckSlowDown = true;
  if (IsNearWallAhead() && FlipCoin()) saved.isGoingLeft = !saved.isGoingLeft;
}

void EntityFinal::UpdateMove_Swim_Go() {
  M_EntitySaved& saved = *mEntitySaved;
  const bool isLuring = attackId == E_AttackId::AttackLamp && saved.isWorking;
  // The leg's timer stands still meanwhile, so the leg goes on afterwards with the time it had
  // left.
  if (isLuring || saved.isResting || saved.didAttack || (IsBoss() && saved.isAttacking)) return;

  saved.timerMove -= FrameSeconds();
  if (saved.timerMove < 0) return FinishLeg();
  if (GB.isCallingUpdateFast) MatchClipToSpeed();
  if (GB.isCallingUpdate && saved.canCheckSlowDown && IsNearWallAhead()) {
    // Zero already stops the push, and the next frame takes the timer below zero, which leads to
    // `FinishLeg`. Clearing `canCheckSlowDown` keeps this from happening twice in a leg.
    saved.timerMove = 0;
    saved.canCheckSlowDown = false;
    // `|=` keeps a brake that is already requested. `FixedUpdateMove_Swim` uses it up.
    saved.canForceSlowDown |= SpeedAcross() > CS::MAX_VELOCITY_TO_FORCE_SLOW_DOWN;
  }
}

// Swimmers go to the double rate above a speed of 1.7 and keep it when they slow down again;
// `FinishLeg` sets it back to 1.
void EntityFinal::MatchClipToSpeed() {
  if (moveId == E_MoveId::Go) return CheckAnimSpeed();
  const bool isUnderWay =
      stateAnimation == E_AnimationState::Swim || stateAnimation == E_AnimationState::Go;
  if (isUnderWay && SpeedAcross() > kHurryingSpeed &&
      mEntitySaved->skeletonAnimation_TimeScale < CS::SPEED_ANIMATION_FISH_DOUBLE) {
    SetAnimationTimeScale(CS::SPEED_ANIMATION_FISH_DOUBLE);
  }
}

// It glides until it is slow enough for the next leg. A walker may take a break first.
void EntityFinal::FinishLeg() {
  // Runs in every frame of the glide, not once, so the branches below must cope with being entered
  // again.
  M_EntitySaved& saved = *mEntitySaved;
  saved.isTooSlow = IsStanding();
  if (moveId == E_MoveId::Swim) {
    // While shut, it starts no new leg, however slow it is.
    const bool isShut = attackId == E_AttackId::DropMoney && saved.isUnattackable;
    if (!isShut && (saved.isTooSlow || SpeedAcross() < saved.speedMin)) StartNextLeg();
  } else if (moveId == E_MoveId::Go && saved.isPreferAnimIdle) {
    saved.timerIdle -= FrameSeconds();
    saved.isPreferAnimIdle = saved.timerIdle >= 0;
    if (!saved.isPreferAnimIdle) StartNextLeg();
  } else if (moveId == E_MoveId::Go && saved.isTooSlow) {
    saved.isPreferAnimIdle = FlipCoin();
    if (saved.isPreferAnimIdle) {
      saved.timerIdle = RandomFloat(2, 3);
      SetAnimation(E_AnimationState::Idle, {.isLoop = true, .isWaitForLastAnimation = true});
    } else {
      StartNextLeg();
    }
  }
  SetAnimationTimeScale(1);
}

void EntityFinal::StartNextLeg() {
  // Arriving multiplies the drag, sixfold by default, and the next leg would crawl if that stayed.
  SetDrag(CS::PHYSICS_DRAG_FISH_DEFAULT);
  InitMove(false);
}

void EntityFinal::FixedUpdateMove_Swim() {
  if (!GB.isCallingUpdateFastest) return;
  M_EntitySaved& saved = *mEntitySaved;
  const float forwards = Signed(saved.speedForceX, saved.isGoingLeft);
  if (saved.timerMove > 0) {
    // `isGoingTop` means downwards; the name is part of the stored format.
    Push({forwards, Signed(saved.speedForceY, saved.isGoingTop)});
  } else if (std::exchange(saved.canForceSlowDown, false)) {
    Push({-forwards * kBrakeFactor, 0});
  }
  CapSpeed(SwimSpeedCap());
}

void EntityFinal::FixedUpdateMove_Go() {
  if (!GB.isCallingUpdateFastest) return;
  M_EntitySaved& saved = *mEntitySaved;
  if (saved.timerMove > 0) {
    Push({Signed(saved.speedForceX, saved.isGoingLeft), 0});
  } else {
    // A walker gets no counter-push, so the request is dropped.
    saved.canForceSlowDown = false;
  }
  CapSpeed(saved.speedMax);
}

// Runs the arrival: one leap, then extra drag below the splash line, then the first leg. The flags
// for leap and drag are in the record, so a creature restored in mid-arrival repeats neither.
void EntityFinal::FixedUpdateMove_Spawn() {
  M_EntitySaved& saved = *mEntitySaved;
  saved.timerSpawning -= kPhysicsStep;
  if (!std::exchange(saved.isJumpInSpawning, true)) {
    const Vec2 leap{Signed(saved.speedForceX, saved.isGoingLeft), saved.speedForceY};
    // Multiplying by the step turns the force into the impulse that it would give in one physics
    // step.
    mRigidbody2D->AddImpulse(leap * kPhysicsStep);
    if (IsBoss()) StartRoutine(ShakeOnLanding());
  }
  // Higher up the arrival cannot end, though its timer already runs.
  if (Position().y >= kSplashDownY) return;

  const bool isJelly = moveId == E_MoveId::Jelly;
  if (!isJelly && !std::exchange(saved.isDragSpawning, true)) {
    SetDrag(mRigidbody2D->Drag() * dragAtSpawn);
  }
  // A swimmer has arrived when its sideways speed falls below `speedMin`, whatever the timer says;
  // the others go by the timer.
  saved.isSpawning =
      moveId == E_MoveId::Swim ? SpeedAcross() >= saved.speedMin : saved.timerSpawning >= 0;
  if (!saved.isSpawning && !isJelly) StartNextLeg();
}

void EntityFinal::Push(Vec2 force) {
  // The ratio makes up for the skipped steps; called in every step, this would push too hard.
  mRigidbody2D->AddForce(force * (CS::RATIO_CALL_UPDATE_FASTEST * kPhysicsStep));
}

void EntityFinal::CapSpeed(float limit) {
  // Limits the length of the whole vector, so a fast fall also costs sideways speed while the
  // direction stays.
  mRigidbody2D->SetVelocity(ClampLength(mRigidbody2D->Velocity(), limit));
}

float EntityFinal::SpeedAcross() const { return std::abs(mRigidbody2D->Velocity().x); }

// Poison cuts the cap to a third, such as 2.1 to 0.7.
float EntityFinal::SwimSpeedCap() const {
  return mEntitySaved->speedMax / (mEntitySaved->isPoisonous ? kPoisonSlowness : 1);
}

// Depends on the object's scale, so it has to run again after a resize. A height of 1.5 gives a
// `yPlusRig` of 0.5.
void EntityFinal::MeasureRig() {
  const Box pixels = skeletonAnimation ? skeletonAnimation->RestBounds() : mRenderer->Bounds();
  heightEntity = pixels.Size().y / kPixelsPerUnit * Object().Scale().y;
  yPlusRig = heightEntity / 3;
}

bool EntityFinal::KeepBelowTop() {
  return UtilsMirt::LimitPositionY(*mRigidbody2D, CS::Y_END_GAME, yPlusRig);
}

}  // namespace mirt
