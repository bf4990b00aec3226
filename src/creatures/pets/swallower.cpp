/*
 * Shelters young guppies while a boss is alive: the pet opens its mouth, draws them in, hides
 * those that reach it, and spits them out when no boss is left. isSwallowing covers the whole span
 * from the start of Absorb to the release, isDoingSwallow just the part of that clip in which it
 * sucks. On a fish, isBeingSwallowed means that it is drawn in or held, and a record that is not
 * active means that it is in the pouch.
 */
#include "creatures/pets/swallower.h"

#include "core/audio/sound.h"
#include "core/fx/vfx.h"
#include "core/resources/effects.h"
#include "core/state/cs_tank.h"
#include "creatures/pets/neighbours.h"
#include "creatures/pets/pet_stats.h"
#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/scene/scene_object.h"
#include "tank/effects/vfx.h"
#include "tank/entities/targeting.h"

namespace mirt {
namespace {

using enum E_AnimationState;

// Used twice: added to the pull factor of 6 and to the speed cap of the fish. Two stars make the
// factor 7 and raise the cap by 1.
constexpr ByStars kExtraPull{0, 0.5, 1, 1.5, 2, 2.5};
constexpr float kPull = 6;
constexpr float kGapingDragRatio = 3;
constexpr float kSuctionScale = 0.7f;
constexpr float kSoundDelay = 0.15f;
constexpr float kSwallowedScale = 0.1f;
constexpr float kShrinkSeconds = 0.35f;
constexpr float kLateReleaseSeconds = 4;
constexpr float kRegrowSeconds = 0.5f;
constexpr Vec2 kSplashOffset{0, -0.15f};
constexpr float kSplashScale = 1.5f;

bool IsInPouch(const Fish& guppy) { return !guppy.mFishSaved->isActive; }

// The lightning pet puts the same mark on the large ones.
bool IsDrawnIn(const Fish& guppy) { return guppy.mEntitySaved->isBeingSwallowed && IsYoung(guppy); }

void LetGoOfUncaught() {
  for (Fish& guppy : FishIn(GB.fishCurrent_Guppy)) {
    if (IsDrawnIn(guppy) && !IsInPouch(guppy)) guppy.mEntitySaved->isBeingSwallowed = false;
  }
}

}  // namespace

void PetSwallow::UpgradeStar(int stars) {
  Pet::UpgradeStar(stars);
  pullForFish_ = kExtraPull[stars];
}

void PetSwallow::InitPetXtra() { GB.petSwallow = this; }

void PetSwallow::ResumeWork() {
  // The looping effect is not in the record, so a pet restored while it sucks has to show it
  // again.
  if (mPetSaved->isDoingSwallow) ShowSuction();
}

void PetSwallow::AbandonWork() {
  // Must come first: once set free, the held fish would count as uncaught and lose their mark as
  // well.
  LetGoOfUncaught();
  SetHeldFishFree();
}

void PetSwallow::Update_Working() {
  // Its legs count down twice as fast as those of other pets, which makes it restless.
  if (CanTurn()) Wander();
  if (!GB.hasAliveBoss) {
    ForceRelease();
  } else if (!mPetSaved->isSwallowing) {
    StartSwallowing();
  }
  Wander();
}

bool PetSwallow::CanTurn() const { return stateAnimation != Absorb && stateAnimation != Release; }

void PetSwallow::StartSwallowing() {
  mPetSaved->isSwallowing = true;
  // Three times the drag holds the pet back while it gapes; DoneAct sets the default again.
  SetDrag(mRigidbody2D->Drag() * kGapingDragRatio);
  StartAction(Absorb);
}

void PetSwallow::HandleAnimationState_Event(std::string_view event) {
  if (event == "stop-absorb") UtilsMirt::StopVfx(suction_);
  Pet::HandleAnimationState_Event(event);
}

void PetSwallow::NowAct(E_AnimationState action) { action == Absorb ? NowAbsorb() : NowRelease(); }

void PetSwallow::NowAbsorb() {
  mPetSaved->isDoingSwallow = true;
  for (Fish& guppy : FishIn(GB.fishCurrent_Guppy)) {
    if (!IsYoung(guppy) || !UtilsMirt::IsValidFood_Fish(&guppy)) continue;
    guppy.mEntitySaved->isBeingSwallowed = true;
    guppy.mRigidbody2D->SetVelocity({});
  }
  PlaySoundLater(acSound_SwallowIn, kSoundDelay);
  ShowSuction();
}

void PetSwallow::ShowSuction() {
  ShowLoopingVfx(suction_, ManagerResource::vfxAbsorbYellow, *transformParentVfx, kSuctionScale);
}

void PetSwallow::FixedUpdate_Working() {
  if (!GB.isCallingUpdateFastest) return;
  const Vec2 mouth = transformParentVfx->Position();
  for (Fish& guppy : FishIn(GB.fishCurrent_Guppy)) {
    if (!IsDrawnIn(guppy) || !guppy.Object().IsActive()) continue;
    const float pull = FrameSeconds() * guppy.finalSpeed * (kPull + pullForFish_);
    guppy.mRigidbody2D->AddForce(Normalized(mouth - guppy.Centre()) * pull);
    guppy.CapSpeed(guppy.finalVelocityMax + pullForFish_);
  }
}

void PetSwallow::WeaponStay(Collider& other) {
  Fish* guppy = FishOf(other);
  if (!mPetSaved->isDoingSwallow || !guppy || guppy->fishType != E_FishId::Goldie) return;
  if (!IsYoung(*guppy) || IsInPouch(*guppy)) return;
  if (!UtilsMirt::IsValidFood_Guppy(guppy, guppy->fishChildId, true, false)) return;

  // Set at the first touch, before the shrinking, so that further contacts return at the pouch
  // test above.
  guppy->mFishSaved->isActive = false;
  // One that swam in by itself must be out of harm's way like the others.
  guppy->mEntitySaved->isBeingSwallowed = true;
  // The record is read when the tween ends and not before: if the pouch was emptied within those
  // 0.35 seconds, the fish stays visible.
  tween::Scale(guppy->Object(), kSwallowedScale, kShrinkSeconds).Then(*guppy, [guppy] {
    guppy->Object().SetActive(!IsInPouch(*guppy));
  });
}

void PetSwallow::DoneAct(E_AnimationState action) {
  if (action != Absorb) return;
  mPetSaved->isDoingSwallow = false;
  UtilsMirt::StopVfx(suction_);
  SetDrag(CS::PHYSICS_DRAG_FISH_DEFAULT);
  InitMove_Swim(false);
  LetGoOfUncaught();
}

void PetSwallow::ForceRelease() {
  // Update_Working asks again on each update without a boss, so a release that is still waiting
  // must not be started twice.
  if (!mPetSaved->isSwallowing || releasing_.IsRunning()) return;
  releasing_ = StartRoutine(ForceReleaseReally());
}

// Game time: in a pause the wait must not overtake the clip that it waits for.
Routine PetSwallow::ForceReleaseReally() {
  if (stateAnimation == Absorb) co_await Seconds(kLateReleaseSeconds);
  // From here on ForceRelease stops at its first test, and a living boss can set off a new round.
  mPetSaved->isSwallowing = false;
  StartAction(Release);
}

void PetSwallow::NowRelease() {
  SetHeldFishFree();
  PlaySoundLater(acSound_SpitOut, kSoundDelay);
  ShowVfx(ManagerResource::vfxWaterSplashHorizontalBear,
          transformParentVfx->Position() + kSplashOffset, Vec2{Facing(), 1} * kSplashScale);
}

void PetSwallow::SetHeldFishFree() {
  for (Fish& guppy : FishIn(GB.fishCurrent_Guppy)) {
    if (!IsInPouch(guppy)) continue;
    guppy.mFishSaved->isActive = true;
    guppy.mFishSaved->timerReactive = kRegrowSeconds;
    SceneObject& object = guppy.Object();
    // Shrunk before it is shown, so that no full-sized fish flashes up; then it grows back to
    // scaleOriginal in half a second.
    object.SetScale(kSwallowedScale);
    object.SetActive(true);
    object.SetPosition(transformParentVfx->Position());
    tween::Scale(object, guppy.mEntitySaved->scaleOriginal, kRegrowSeconds);
  }
}

}  // namespace mirt
