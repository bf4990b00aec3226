/*
 * Moves by single jumps and eats what it touches on the way. While it wanders, a timer sets off
 * each jump; while it chases, FixedUpdateChaseFood_Jumpy aims and jumps once the last jump is
 * over. Jump uses up the direction and forces that were drawn earlier and then has InitMove_Jumpy
 * draw the next ones. A touch only holds the food and starts the eating animation; NowEat does the
 * swallowing.
 */
#include "creatures/fish/clam.h"

#include "core/audio/sound.h"
#include "core/state/table_records.h"
#include "core/utils/random.h"
#include "creatures/fish/prey.h"
#include "tank/entities/creature_body.h"
#include "tank/entities/layers.h"
#include "tank/entities/targeting.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

using UtilsMirt::isVirtualTank;

constexpr float kHighTarget = 1.5f;
constexpr float kHighJumpRatio = 1.2f;
constexpr float kFarTarget = 1;

}  // namespace

int Clam::TriggerLayer() const { return layer::kGuppyHunter; }

void Clam::InitFishXtra() {
  moveId = E_MoveId::Jumpy;
  foodGroup = isVirtualTank() ? E_FoodGroup::Normal : E_FoodGroup::Fish;
  SetFirstAnimation(E_AnimationState::Idle);
  yForceMoneyDrop = 250;
  isTurnNoAnim = isGxfLookingRight = true;
  ShowPreyHint(*this,
               isVirtualTank() ? ManagerResource::victimFood5 : ManagerResource::victimGoldieStar,
               ManagerGame::instance->countGuideVictim_Clam);
}

void Clam::InitMove_Jumpy(bool isInit) {
  M_EntitySaved& saved = *mEntitySaved;
  saved.timerMove = RandomFloat(3.5f, 4.5f);
  saved.speedForceX = RandomFloat(70, 170);
  saved.speedForceY = static_cast<float>(RandomInt(300, 349));
  // During a chase the direction belongs to the target. The wall flag is not used up then, so a
  // wall reached in a chase can still turn the clam round at the first draw after it.
  if (!saved.isChasingFood) {
    saved.isGoingLeft = std::exchange(saved.isReachVerticalWall, false)
                            ? !saved.isGoingLeft
                            : RulesRandom().Chance(0.5f);
  }
  if (isInit) SetAnimationNormal(false);
}

void Clam::FixedUpdateMove_Jumpy() {
  // The time also runs in the air, so a clam that lands late may jump again at once.
  mEntitySaved->timerMove -= FrameSeconds();
  if (mEntitySaved->timerMove < 0 && !mEntitySaved->isJumping) Jump();
}

void Clam::FixedUpdateChaseFood_Jumpy() {
  if (!GB.isCallingUpdateFastest || mEntitySaved->isJumping) return;
  if (!IsTargetValid()) return stopChasingFood_Jumpy();

  Vec2 offset = targetTransform->Position() - Position();
  // A force of 320 becomes 384 for a target more than 1.5 units above or below. Jump draws a new
  // force each time, so the factor does not build up.
  if (std::abs(offset.y) > kHighTarget) mEntitySaved->speedForceY *= kHighJumpRatio;
  if (foodsCurrent->size() > 1 && std::abs(offset.x) > kFarTarget) {
    ReleaseFoodReferences();
    UpdateFindFood(true);
    // When there is no other, it still jumps the way of the last.
    if (targetTransform) offset = targetTransform->Position() - Position();
  }
  mEntitySaved->isGoingLeft = offset.x < 0;
  Jump();
}

void Clam::Jump() {
  M_EntitySaved& saved = *mEntitySaved;
  saved.isJumping = true;
  PlaySound(acSound_JumpFrog);
  // The forces are applied as the impulse of one physics step, and before InitMove_Jumpy replaces
  // them and perhaps the direction.
  mRigidbody2D->AddImpulse(
      Vec2{saved.isGoingLeft ? -saved.speedForceX : saved.speedForceX, saved.speedForceY} *
      kPhysicsStep);
  InitMove_Jumpy(false);
  SetAnimation(E_AnimationState::Jump, {.isWaitForLastAnimation = true});
}

void Clam::OnChildContactStay(Collider& other) {
  if (!GB.isCallingUpdateFaster) return;
  if (CanEat() && other.Tag() == (isVirtualTank() ? tag::kFood : tag::kFishGuppy)) {
    if (Food* pellet = FoodOf(other)) {
      if (pellet->foodQuality != E_FoodQuality::Five || !pellet->IsEdible()) return;
      foodScriptNormal_.Hold(*pellet);
    } else {
      // A guppy is taken only in mid-jump, while a pellet may also be eaten at rest.
      if (!mEntitySaved->isJumping ||
          !UtilsMirt::IsValidFood_Guppy(FishOf(other), E_FishChildId::Star))
        return;
      foodScript_ = FishOf(other);
    }
    SetAnimation(E_AnimationState::Eat);
  }
  CollideCommon(foodScript_);
}

bool Clam::NowEat() {
  // foodScript_ is emptied before the bite is tried, so a failed one leaves no old prey behind.
  if (!Swallow(foodScriptNormal_.Take()) && !Swallow(std::exchange(foodScript_, nullptr).Get()))
    return false;
  PlaySound(acSound_EatLow);
  FinishMeal();
  dropTimer = mFishData->dropMoneyTimer_Game;
  return true;
}

Fish& BuildClam(SceneObject& object, RigName rig) {
  constexpr Vec2 kCentre{0, 0.85f};
  auto& clam = object.Add<Clam>();
  BuildFishBody(clam,
                {.rig = rig,
                 .firstClip = "idle",
                 .body = {.gravityScale = 0.25f, .drag = 0.5f},
                 .solid = {.size = {1.7f, 1.7f}, .offset = kCentre}},
                {.radius = 1.05f, .offset = kCentre});
  return clam;
}

}  // namespace mirt
