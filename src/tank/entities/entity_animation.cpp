#include <algorithm>

#include "core/state/cs_animation.h"
#include "core/state/cs_tank.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/entity_final.h"

namespace mirt {
namespace {

using enum E_AnimationState;

// A walker's clip keeps time with its feet.
struct Gait {
  float belowSpeed;
  float timeScale;
};
constexpr Gait kGaits[] = {{0.3f, 0.6f}, {0.6f, 0.8f}, {0.9f, 1}, {1.2f, 1.2f}};
constexpr float kFastestGait = 1.4f;

float GaitFor(float speed) {
  if (speed == 0) return 1;
  for (const Gait& gait : kGaits) {
    if (speed < gait.belowSpeed) return gait.timeScale;
  }
  return kFastestGait;
}

// A flat skeleton faces neither way, so it never turns.
float SignOf(float scale) { return static_cast<float>((scale > 0) - (scale < 0)); }

bool IsLooped(E_AnimationState state) { return state >= Float && state <= GoReverse; }

bool LooksAlikeBothWays(E_FishId type) {
  using enum E_FishId;
  return type == Urchin || type == UrchinRed || type == Starfish || type == Booling;
}

// A damaged record may name a clip that only other creatures have.
void ForgetForeignClip(const Rig& rig, E_AnimationState& saved, E_AnimationState& live) {
  if (saved == None || rig.HasClip(CS::FISH_STATE_ANIM.At(saved))) return;
  LogWarning("Repaired the saved game: a creature's animation was not one of its own.");
  saved = live = None;
}

}  // namespace

void EntityFinal::InitAnimation() {
  if (!skeletonAnimation) return;
  Rig& rig = *skeletonAnimation;
  rig.onEvent.Connect(*this, &EntityFinal::HandleAnimationState_Event);
  // A clip's last event usually starts the next clip, which its completion must not end.
  rig.onComplete.Connect(*this, [this](std::string_view clip) {
    if (clip == skeletonAnimation->Clip()) HandleAnimationState_Complete();
  });

  M_EntitySaved& saved = *mEntitySaved;
  if (IsRestored()) {
    ForgetForeignClip(rig, saved.stateAnimation, stateAnimation);
    ForgetForeignClip(rig, saved.stateAnimationNext, stateAnimationNext);
  }
  // A creature that was saved before its first frame has no scales in its record.
  if (IsRestored() && saved.skeletonScaleX != 0) {
    SetSkeletonScaleX(saved.skeletonScaleX);
    if (saved.skeletonScaleY < 0) FlipSkeletonY();
    rig.timeScale = saved.skeletonAnimation_TimeScale;
  } else {
    saved.skeletonScaleX = SkeletonScaleX();
    saved.skeletonScaleY = rig.Object().Scale().y;
    saved.skeletonAnimation_TimeScale = rig.timeScale;
    saved.skeletonAnimation_AnimationTime = 0;
  }
}

void EntityFinal::ResumeAnimation() {
  const M_EntitySaved& saved = *mEntitySaved;
  if (!skeletonAnimation || saved.stateAnimation == None) return;
  skeletonAnimation->Play(CS::FISH_STATE_ANIM.At(saved.stateAnimation),
                          IsLooped(saved.stateAnimation));
  skeletonAnimation->timeScale = saved.skeletonAnimation_TimeScale;
  skeletonAnimation->Seek(std::max(saved.skeletonAnimation_AnimationTime, 0.0f));
}

bool EntityFinal::SetAnimation(E_AnimationState state, const AnimationOptions& options) {
  M_EntitySaved& saved = *mEntitySaved;
  if (!skeletonAnimation || state == None) return false;
  if (options.isWaitForLastAnimation && (state == stateAnimation || !saved.isCompleteAnimation)) {
    return false;
  }
  saved.isCompleteAnimation = options.isLoop;
  if (options.next != None) {
    stateAnimationNext = options.next;
  } else if (state == Drop) {
    stateAnimationNext = stateAnimation;
  }
  saved.stateAnimationNext = stateAnimationNext;
  saved.stateAnimation = stateAnimation = state;
  // The tank lives on for a moment after its save. Resumed at the time of the clip before, a short
  // clip would be over without its "done-" event.
  saved.skeletonAnimation_AnimationTime = 0;
  skeletonAnimation->Play(CS::FISH_STATE_ANIM.At(state), options.isLoop,
                          options.timeScale == 0 ? 1 : options.timeScale);
  return true;
}

void EntityFinal::SetAnimationGo() {
  const bool isBackwards = IsNoTurnGfx() && mEntitySaved->isGoingLeft == isGxfLookingRight;
  SetAnimation(isBackwards ? GoReverse : Go, {.isLoop = true});
}

void EntityFinal::SetAnimationTimeScale(float scale) {
  if (skeletonAnimation) skeletonAnimation->timeScale = scale;
  mEntitySaved->skeletonAnimation_TimeScale = scale;
}

void EntityFinal::CheckAnimSpeed() {
  if (stateAnimation != Swim && stateAnimation != Go) return;
  SetAnimationTimeScale(GaitFor(std::abs(mRigidbody2D->Velocity().x)));
}

float EntityFinal::SkeletonScaleX() const { return skeleton ? skeleton->Scale().x : 1; }

void EntityFinal::SetSkeletonScaleX(float scale) {
  if (!skeleton) return;
  skeleton->SetScale({scale, skeleton->Scale().y});
  mEntitySaved->skeletonScaleX = scale;
}

void EntityFinal::FlipSkeletonY() {
  SceneObject& picture = skeletonAnimation->Object();
  picture.SetScale(picture.Scale() * Vec2{1, -1});
  mEntitySaved->skeletonScaleY = picture.Scale().y;
}

void EntityFinal::CheckTurn() {
  if (mEntitySaved->isGoingLeft == isGxfLookingRight) FlipSkeletonX();
}

void EntityFinal::FixedUpdateTurn_NonAnim() {
  if (LooksAlikeBothWays(fishType) || moveId == E_MoveId::Jelly || stateAnimation == Idle) return;
  if (SkeletonScaleX() == 0) return;
  const float facing = Facing();
  if (mRigidbody2D->Velocity().x * facing > -CS::MAX_VELOCITY_TO_TURN_FISH) return;
  // Right above or below its target it would otherwise flip to and fro.
  if (mEntitySaved->isChasingFood && targetTransform) {
    const float behind = (Position().x - targetTransform->Position().x) * facing;
    if (behind <= CS::DISTANCE_TO_START_CHASE) return;
  }
  FlipSkeletonX();
}

// Art that has a turn clip faces left. The clip's "now-turn" event does the flip.
void EntityFinal::FixedUpdateTurn_Anim() {
  if (moveId == E_MoveId::Jelly) return;
  const float backwards = mRigidbody2D->Velocity().x * SignOf(SkeletonScaleX());
  if (backwards >= CS::MAX_VELOCITY_TO_TURN_FISH) {
    SetAnimation(Turn, {.isWaitForLastAnimation = true});
  }
}

}  // namespace mirt
