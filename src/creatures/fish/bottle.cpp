/*
 * Hunts small guppies with a rope. NowEat starts a shot at the point where the target is;
 * AnimateRope plays it over several frames and asks Catch whether the prey is still near that
 * point. After a catch the spring pulls the prey in while UpdateAttack keeps the rope drawn to it,
 * and OnChildContactStay eats it on arrival. A miss, a lost catch and a meal all end in
 * ReleaseFood_NotEaten, which clears the shared state and starts the rest before the next shot.
 */
#include "creatures/fish/bottle.h"

#include "core/audio/sound.h"
#include "core/state/cs_tank.h"
#include "core/state/table_records.h"
#include "core/utils/delay.h"
#include "core/utils/random.h"
#include "creatures/fish/prey.h"
#include "creatures/fish/rope.h"
#include "engine/physics/spring_joint.h"
#include "tank/entities/creature_body.h"
#include "tank/entities/layers.h"
#include "tank/level/manager_game.h"
#include "tank/rules/mode.h"
#include "tank/rules/scoring.h"

namespace mirt {
namespace {

constexpr float kMouthHeight = 0.6f;
// Share of the rope's way per second, so each way takes about 1 / 3.5 = 0.29 seconds.
constexpr float kLineAnimSpeed = 3.5f;
constexpr float kCatchRatio = 2;
constexpr float kRestAfterShot = 2;
constexpr float kRestAfterLostTarget = 3;
// Heavy, so that the rope moves the catch and not the angler.
constexpr BodyOptions kBody{
    .mass = 12, .gravityScale = 0.5f, .drag = CS::PHYSICS_DRAG_FISH_DEFAULT};
constexpr Vec2 kCentre{0, 0.8f};

}  // namespace

// Its catch is a guppy, which must reach it.
int Bottle::TriggerLayer() const { return layer::kHunter; }

void Bottle::InitFishXtra() {
  moveId = E_MoveId::Go;
  attackId = E_AttackId::Pull;
  foodGroup = E_FoodGroup::Fish;
  SetFirstAnimation(E_AnimationState::Idle);
  yForceMoneyDrop = 300;
  distanceToChaseFood = RandomFloat(0.6f, 1.6f);
  isTurnNoAnim = isGxfLookingRight = true;
  finalVelocityMax = 2;
  finalSpeed = 600;
  if (UtilsMirt::isVirtualTank()) return;
  ShowPreyHint(*this, ManagerResource::victimGoldie,
               ManagerGame::instance->countGuideVictim_Pooling);
}

// A save keeps neither the rope nor the wait after a shot, so both fish are set free.
void Bottle::StartXtra() {
  if (!mEntitySaved->didAttack) return;
  for (const auto& guppy : GB.fishCurrent_Guppy) {
    // The saved uuid finds the fish again, since ResetVars can clear isCollected only through
    // foodScript_.
    if (guppy && guppy->fishComp->mEntitySaved->uuid == mEntitySaved->uuidFood)
      foodScript_ = guppy->fishComp;
  }
  ReleaseFood_NotEaten();
}

Vec2 Bottle::Mouth() const { return Object().Position() + Vec2{0, kMouthHeight}; }

bool Bottle::IsTargetValid() const {
  return IsWorthChasing(scriptTarget_AsFish, E_FishChildId::Small);
}

// Catch sets canEatReally and ResetVars clears it, so touching a guppy that is not on the rope is
// no meal.
bool Bottle::CanEat() const {
  return !mEntitySaved->isDead && mEntitySaved->isHungry && mEntitySaved->canEatReally;
}

bool Bottle::NowEat() {
  if (!IsTargetValid()) {
    EnableAttackDelay(kRestAfterLostTarget);
    return false;
  }
  if (!foodScript_) foodScript_ = scriptTarget_AsFish;
  foodScript_->isBeingShotByBottle = true;
  rope->Object().SetActive(true);
  PlaySound(acSound_Whoosh2);
  shot_.Stop();
  // The centre is passed by value, so the rope flies to where the prey was at the shot and does
  // not follow it.
  shot_ = StartRoutine(AnimateRope(foodScript_->Centre()));
  return true;
}

Routine Bottle::AnimateRope(Vec2 target) {
  for (float percent = 0; percent <= 1; co_await NextFrame()) {
    percent += FrameSeconds() * kLineAnimSpeed;
    rope->SetPoints(Mouth(), target, percent, percent);
  }
  // The loop leaves percent a little above 1, so the rope is set to its exact end before the catch
  // is judged.
  rope->SetPoints(Mouth(), target, 1, 1);
  if (Catch(target)) co_return;

  for (float percent = 0; percent <= 1; co_await NextFrame()) {
    percent += FrameSeconds() * kLineAnimSpeed;
    rope->SetPoints(Mouth(), target, 1 - percent, percent);
  }
  ReleaseFood_NotEaten();
}

bool Bottle::Catch(Vec2 point) {
  Fish* prey = foodScript_;
  if (!IsWorthChasing(prey, E_FishChildId::Small)) return false;
  const float preyRadius = prey->mCollider2D->Bounds().Size().x / 2;
  if (Distance(point, prey->Centre()) > kCatchRatio * preyRadius) return false;

  prey->mEntitySaved->isCollected = true;
  prey->mRigidbody2D->SetVelocity({});
  mEntitySaved->uuidFood = prey->mEntitySaved->uuid;
  mEntitySaved->canEatReally = true;
  springJoint2D->connectedBody = prey->mRigidbody2D;
  return true;
}

void Bottle::UpdateAttack() {
  if (!mEntitySaved->canEatReally) return;
  // Something else may take the catch off the rope.
  if (!foodScript_ || !foodScript_->Object().IsActive() ||
      !foodScript_->mEntitySaved->isCollected) {
    return ReleaseFood_NotEaten();
  }
  rope->SetPoints(Mouth(), foodScript_->Centre(), 1, 1);
}

void Bottle::OnChildContactStay(Collider& other) {
  if (!GB.isCallingUpdateFaster || !CanEat() || !foodScript_ || FishOf(other) != foodScript_)
    return;
  // Taken before the release, which empties foodScript_, because CollideCommon still needs the
  // fish.
  const Fish& prey = *foodScript_;
  ReleaseFood_Eaten();
  dropTimer = mFishData->dropMoneyTimer_Game;
  RestoreHungryTimer();
  CollideCommon(&prey);
}

void Bottle::ReleaseFood_Eaten() {
  PlaySound(acSound_EatMedium);
  DoneEat();
  UtilsMirt::AddPlayerScore_FishEat(fishType, Mouth());
  foodScript_->DestroyManually();
  ReleaseFood_NotEaten();
}

void Bottle::ReleaseFood_NotEaten() {
  ResetVars();
  ReleaseFoodReferences();
  EnableAttackDelay(kRestAfterShot);
}

// Works with or without a prey. uuidFood has to be cleared after the comparison, since it tells
// whether the prey was this fish's own catch.
void Bottle::ResetVars() {
  M_EntitySaved& saved = *mEntitySaved;
  if (Fish* prey = std::exchange(foodScript_, nullptr)) {
    prey->isBeingShotByBottle = false;
    // Only its own catch: one that it missed may be on another's rope.
    if (prey->mEntitySaved->uuid == saved.uuidFood) prey->mEntitySaved->isCollected = false;
  }
  shot_.Stop();
  springJoint2D->connectedBody = nullptr;
  rope->Object().SetActive(false);
  saved.isDoneCheckAnimIdleChaseFood = saved.isDoneCheckAnimGoChaseFood = saved.canEatReally =
      false;
  saved.uuidFood = 0;
}

void Bottle::EnableAttackDelay(float seconds) {
  DoDelay(*this, seconds, [this] {
    // A new shot may have begun during the wait; its rope is out, so this older delay must not
    // clear didAttack for it.
    if (GB.isQuittingFromPaused || rope->Object().IsActive()) return;
    mEntitySaved->didAttack = false;
    SetDrag(CS::PHYSICS_DRAG_FISH_DEFAULT);
  });
}

void Bottle::DestroyManually() {
  // Frees a roped prey first, or it would stay marked as collected after its hunter is gone.
  ResetVars();
  Fish::DestroyManually();
}

Fish& BuildBottle(SceneObject& object, RigName rig) {
  auto& bottle = object.Add<Bottle>();
  BuildFishBody(bottle,
                {.rig = rig,
                 .firstClip = "idle",
                 .body = kBody,
                 .solid = {.size = {1.4f, 1.6f}, .offset = kCentre}},
                {.radius = 0.8f, .offset = kCentre});
  bottle.rope = BuildRope(object);
  bottle.springJoint2D =
      object.Add<SpringJoint>(SpringOptions{.anchor = kCentre, .frequency = 0.55f});
  return bottle;
}

}  // namespace mirt
