/*
 * Leads the Goldies away from a boss. Finding one raises the attacking flag, starts the run,
 * orders the fish to follow and shows a speech bubble. From then on the corner is recomputed on
 * each working update, and a timer decides when a pet that has arrived must run again. Once no
 * boss is alive, EndDuty withdraws the order and releases the target.
 */
#include "creatures/pets/director.h"

#include <algorithm>

#include "core/audio/sound.h"
#include "core/resources/sorting_layers.h"
#include "core/state/cs_tank.h"
#include "creatures/pets/neighbours.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/targeting.h"

namespace mirt {
namespace {

constexpr float kCheckSeconds = 3;
constexpr float kSafeDistance = 6;
constexpr float kSpeechSeconds = 3;
constexpr float kSpeechPopSeconds = 0.5f;

bool IsAnyBossOnFloor() {
  return std::ranges::any_of(GB.bossCurrent, [](const Entity* boss) {
    // An empty entry in the list counts as not moving, so it cannot put a boss on the floor.
    const E_MoveId move = boss ? boss->bossComp->moveId : E_MoveId::None;
    return move == E_MoveId::Go || move == E_MoveId::Jumpy;
  });
}

}  // namespace

void PetDirector::InitPetXtra() {
  GB.petDirector = this;
  foodGroup = E_FoodGroup::Boss;
  // The distances are written by index later, so the array needs a place for each corner
  // beforehand.
  mPetSaved->arrayDistancesToCorners.resize(kCornerCount);
  speech_ = transformParentVfx->AddChild("Speech");
  speech_->Add<SpriteView>("items/FollowMe"_sprite, Sorting{SortingLayer::Effects});
  speech_->SetActive(false);
}

bool PetDirector::IsTargetValid() const { return GB.hasAliveBoss; }

void PetDirector::Update_Working() {
  // With a target it skips the search and the wandering, even while it waits in its corner.
  if (targetTransform) return CalculateDirectionRunning();
  if (GB.isCallingUpdate) UpdateFindBoss();
  if (!mPetSaved->isRunningAway) Wander();
}

void PetDirector::UpdateFindBoss() {
  targetTransform = UtilsMirt::GetNearestTarget(*this, GB.bossCurrent);
  if (!targetTransform) return;
  mEntitySaved->isAttacking = true;
  StartRunning();
  // Its own corner is settled before the fish are told to work out their destinations.
  CalculateDirectionRunning();
  CommandFishToFollow(true);
  // An earlier speech may still be running, and two routines would scale and hide the same bubble
  // against each other.
  speaking_.Stop();
  speaking_ = StartRoutine(ShowPopupSpeech());
}

void PetDirector::CalculateDirectionRunning() {
  CountdownTimerCheckBoss();
  M_PetSaved& saved = *mPetSaved;
  const Vec2 danger = targetTransform->Position();
  for (int corner = 0; corner < kCornerCount; ++corner) {
    saved.arrayDistancesToCorners[corner] = Distance(danger, PointOfCorner(corner));
  }
  saved.doneCheckDirection = true;
  // A boss that walks or jumps rules out the floor corners, even if it is not the nearest one.
  saved.orderPositionCorner = FarthestCorner(danger, IsAnyBossOnFloor());
  CalculatePositionDestination(saved.orderPositionCorner);
}

void PetDirector::CountdownTimerCheckBoss() {
  float& timer = mPetSaved->timerCheckBoss;
  timer -= FrameSeconds();
  if (timer >= 0) return;
  timer = kCheckSeconds;
  // Needs a target. This is checked once the three seconds have run out, so a boss that comes near
  // may go unanswered for that long.
  if (Distance(Position(), targetTransform->Position()) < kSafeDistance) StartRunning();
}

void PetDirector::FixedUpdateFree() {
  Pet::FixedUpdateFree();
  // EndDuty clears the attacking flag, so this does not repeat the farewell on later steps.
  if (mEntitySaved->isAttacking && !IsTargetValid()) EndDuty();
}

void PetDirector::FixedUpdate_Working() {
  if (GB.isCallingUpdateFastest) IsTargetValid() ? RunToCorner() : EndDuty();
}

void PetDirector::EndDuty() {
  mEntitySaved->isAttacking = false;
  CommandFishToFollow(false);
  stopRunningAwayFromBoss_Swim(true);
}

void PetDirector::CommandFishToFollow(bool isFollow) {
  for (Fish& guppy : FishIn(GB.fishCurrent_Guppy)) {
    guppy.mEntitySaved->isFollowingPetDirector = isFollow;
    if (!isFollow) continue;
    guppy.CalculatePositionDestinationPetDirector();
    guppy.SetDrag(CS::PHYSICS_DRAG_FISH_DEFAULT);
  }
}

Routine PetDirector::ShowPopupSpeech() {
  PlaySound(acSound_Notify2);
  speech_->SetScale(0);
  speech_->SetActive(true);
  tween::Scale(*speech_, 1, kSpeechPopSeconds).Curve(Ease::OutBack);
  // The pop of half a second falls within these three, so the bubble is gone after 3.5 seconds.
  co_await Seconds(kSpeechSeconds);
  tween::Scale(*speech_, 0, kSpeechPopSeconds).Curve(Ease::InBack);
  co_await Seconds(kSpeechPopSeconds);
  speech_->SetActive(false);
}

}  // namespace mirt
