// What a fish does in a frame, in a physics step, on a clip's event and on a contact.

#include "core/fx/teleport.h"
#include "core/state/gb.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/vfx.h"
#include "tank/entities/fish.h"
#include "tank/entities/fish_traits.h"
#include "tank/entities/layers.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

constexpr float kRollDegreesPerSecond = 100;
constexpr float kTeleportBurstScale = 1.2f;

}  // namespace

void Fish::OnFrame() {
  // Runs ahead of the guard below, so also for a fish that is spawning, dead or collected.
  UpdateXtra();
  const M_EntitySaved& saved = *mEntitySaved;
  if (saved.isSpawning || saved.isDead || saved.isCollected || Object().IsDoomed()) return;
  UpdateHeldTimers();
  // UpdateHeldTimers can call DieWithReward or let go of a fish being swallowed, so both flags are
  // read after it.
  if (saved.isBeingSwallowed || saved.isDead) return;
  UpdateAuras();
  UpdateHunger();
  // After the run has finished, fish still get hungry and look for food, but none of them starves
  // or drops a coin by the clock.
  if (!CurrentRun().isFinished) {
    UpdateCheckHungryMuch();
    UpdateCheckHungryToDead();
    UpdateDropMoney();
  }
  if (IsUrchin(fishType)) Roll();
  const bool wanders = moveId == E_MoveId::Swim || moveId == E_MoveId::Go;
  if (wanders && !saved.isChasingFood && counter >= 2) UpdateMove_Swim_Go();
}

void Fish::Roll() {
  const float turn = kRollDegreesPerSecond * FrameSeconds();
  SceneObject& picture = skeletonAnimation->Object();
  // Moving right with a positive scale, or left with a negative one, lowers the angle; the two
  // other cases raise it. A frame of 0.02 seconds turns it by 2 degrees.
  const bool isClockwise = (mRigidbody2D->Velocity().x >= 0) == (SkeletonScaleX() > 0);
  picture.SetRotation(picture.Rotation() + (isClockwise ? -turn : turn));
}

void Fish::OnPhysicsStep() {
  if (!IsReadyToMove()) return;
  const M_EntitySaved& saved = *mEntitySaved;
  if (saved.isSpawning) return FixedUpdateMove_Spawn();
  // A dead fish still needs its physics step, to float up or to start fading on the floor, so this
  // comes before the return for collected ones.
  if (saved.isDead) return FixedUpdateDead();
  if (saved.isCollected || saved.isBeingSwallowed) return;

  FixedUpdatePushedUp();
  // Food comes before the pet: a fish that is chasing a meal moves in its usual way even while it
  // follows the director.
  if (moveId == E_MoveId::Swim && saved.isFollowingPetDirector && !saved.isChasingFood) {
    FixedUpdateMove_SwimFollowPetDirector();
  } else {
    FixedUpdateMove();
  }
  if (fishType != E_FishId::Jelly) KeepBelowTop();
  if (GB.isCallingUpdateFastest) isTurnNoAnim ? FixedUpdateTurn_NonAnim() : FixedUpdateTurn_Anim();
}

void Fish::HandleAnimationState_Event(std::string_view event) {
  // A clip can still send events after its fish has died, and a dead fish must not eat, drop or
  // turn.
  if (mEntitySaved->isDead || GB.isQuittingFromPaused || Object().IsDoomed()) return;
  if (event == "now-eat") {
    NowEat();
  } else if (event == "now-eat-2") {
    mEntitySaved->canEatReally = true;
  } else if (event == "now-drop") {
    // Drops at once, without the glow, the wait and the check of GonnaDrop.
    NowDrop();
  } else if (event == "now-turn") {
    FlipSkeletonX();
  } else if (event.starts_with("done-")) {
    // CanEat asks for this flag in all but the Jumpy and Jelly moves, so a fish whose clip never
    // reports its end could not eat again.
    mEntitySaved->isCompleteAnimation = true;
    SetAnimationNormal(true);
  }
}

void Fish::HandleAnimationState_Complete() { mEntitySaved->isCompleteAnimation = true; }

void Fish::OnTriggerEnter(Collider& other) {
  if (!GB.isQuittingFromPaused) OnChildContactEnter(other);
}

void Fish::OnTriggerStay(Collider& other) {
  if (!GB.isQuittingFromPaused) OnChildContactStay(other);
}

// Unlike the other two contacts, this one is passed on even while quitting.
void Fish::OnTriggerExit(Collider& other) { OnChildContactExit(other); }

void Fish::OnCollisionEnter(Collider& other) {
  if (!IsBottomHunter(fishType)) return;
  if (other.Layer() == layer::kGround) mEntitySaved->isJumping = false;
  if (other.Layer() == layer::kPlatform) mEntitySaved->isReachVerticalWall = true;
}

void Fish::OnChildContactEnter(Collider& other) {
  if (other.Layer() == layer::kTeleport && !teleportCurrent_) PassThrough(other.Object());
}

// It arrives inside the other teleport, which must not send it straight back.
void Fish::OnChildContactExit(Collider& other) {
  // Going from A to B, the fish remembers A. Leaving A changes nothing, entering B is ignored
  // because A is remembered, and leaving B clears it, so that teleports work for it again.
  if (other.Layer() == layer::kTeleport && &other.Object() != teleportCurrent_) {
    teleportCurrent_ = nullptr;
  }
}

void Fish::PassThrough(SceneObject& teleport) {
  Teleport* entrance = teleport.GetAbove<Teleport>();
  // A teleport that leads nowhere is ignored, and nothing is remembered.
  if (!entrance || !entrance->transformDestination) return;
  SceneObject& exit = *entrance->transformDestination;
  // Must be set before the body moves, or the contact at the exit would count as a fresh entry.
  teleportCurrent_ = teleport;
  UtilsMirt::ShowVfxBubbleBlastTouch(Position(), kTeleportBurstScale);
  entrance->Animate();
  mRigidbody2D->SetPosition(exit.Position());
  UtilsMirt::ShowVfxBubbleBlastTouch(Position(), kTeleportBurstScale);
  exit.Get<Teleport>()->Animate();
}

}  // namespace mirt
