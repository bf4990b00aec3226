/*
 * Charges a pet that shocks large guppies when the player taps it. Update_Working counts
 * timerAttack down and shows the charge, a tap starts the Attack clip, NowAct strikes at the
 * clip's key moment, and DoneAct starts the next charge. The flags and timers live in the saved
 * records, so ResumeWork needs to bring back only the charge effect.
 */
#include "creatures/pets/lightning.h"

#include "core/audio/sound.h"
#include "core/fx/vfx.h"
#include "core/resources/effects.h"
#include "core/resources/sorting_layers.h"
#include "core/utils/bodies.h"
#include "creatures/pets/neighbours.h"
#include "engine/animation/tween.h"
#include "engine/render/lightning_bolt.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/creature_body.h"
#include "tank/entities/roster.h"
#include "tank/entities/targeting.h"

namespace mirt {
namespace {

constexpr ColliderOptions kTouchArea{.radius = 1.6f, .offset = {-0.15f, 0.25f}};
constexpr Vec2 kChargeOffset{0, -1.1f};
constexpr float kCryDelay = 0.1f;
constexpr float kShockSeconds = 3;
constexpr float kShockJitter = 0.1f;
constexpr float kBoltLifetime = 3.5f;

bool CanBeStruck(const Fish& guppy) {
  return guppy.fishChildId == E_FishChildId::Large && UtilsMirt::IsValidFood_Fish(&guppy) &&
         !guppy.mEntitySaved->isShielding;
}

}  // namespace

void PetLightning::InitPetXtra() {
  AddTrigger(*this, "TouchArea", kTouchArea);
  // A restored pet keeps the time left in its record, or every reload would start the charge anew.
  if (!IsRestored()) mPetSaved->timerAttack = finalAttack;
}

void PetLightning::ResumeWork() {
  if (mPetSaved->isLightiningReady) ShowCharge();
}

void PetLightning::Update_Working() {
  M_PetSaved& saved = *mPetSaved;
  if (!saved.isReadyAttack) {
    saved.timerAttack -= FrameSeconds();
    if (saved.timerAttack < 0) {
      // The first flag lets a tap through and lasts until the clip ends. The second stands for the
      // visible charge and ends with the strike.
      saved.isReadyAttack = saved.isLightiningReady = true;
      ShowCharge();
    }
  }
  Wander();
}

void PetLightning::ShowCharge() {
  ShowLoopingVfx(charge_, ManagerResource::vfxElectricBody, Object(), 1, kChargeOffset);
}

void PetLightning::OnPointerDown(const PointerEvent& /*event*/) {
  if (!mPetSaved->isReadyAttack) return;
  GB.didHandlePointDown = true;
  // A second tap during the clip is taken but does not restart it, as isAttacking stays set until
  // DoneAct.
  if (std::exchange(mEntitySaved->isAttacking, true)) return;
  StartAction(E_AnimationState::Attack);
  PlaySoundLater(acSound_Dolphin, kCryDelay);
}

void PetLightning::NowAct(E_AnimationState /*action*/) {
  StartResting(finalRest);
  bool didStrike = false;
  for (Fish& guppy : FishIn(GB.fishCurrent_Guppy)) {
    if (!CanBeStruck(guppy)) continue;
    // Strike marks the guppy instead of removing it, so the list stays as it is during the loop.
    Strike(guppy);
    didStrike = true;
  }
  // The charge is spent even if no guppy could be struck; only the sound depends on a hit.
  mPetSaved->isLightiningReady = false;
  UtilsMirt::StopVfx(charge_);
  if (didStrike) PlaySound(acSound_Electric_Long);
}

void PetLightning::Strike(Fish& guppy) {
  auto& bolt = TankRoot().AddChild("Lightning").Add<LightningBolt>();
  bolt.sorting = {SortingLayer::Effects};
  bolt.Strike(*transformParentVfx, guppy.Centre(), kShockSeconds);
  // The object stays half a second longer than the 3 second shock.
  tween::After(bolt, kBoltLifetime, [&bolt] { bolt.Object().Destroy(); });

  guppy.mFishSaved->timerShockedByPetLightning = kShockSeconds;
  // A fish that counts as being swallowed does nothing, and nobody hunts it.
  guppy.mEntitySaved->isBeingSwallowed = true;
  // The mark above does not take away the speed the fish already has, so it would glide on while
  // it shakes.
  guppy.mRigidbody2D->SetVelocity({});
  UtilsMirt::Shake(guppy, *guppy.mRigidbody2D, kShockSeconds, kShockJitter);
}

void PetLightning::DoneAct(E_AnimationState /*action*/) {
  mPetSaved->isReadyAttack = mEntitySaved->isAttacking = false;
  // NowAct already began the rest. Setting the timer again makes the full rest count from the
  // clip's end.
  mEntitySaved->timerResting = finalRest;
  mPetSaved->timerAttack = finalAttack;
}

}  // namespace mirt
