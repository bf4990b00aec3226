/*
 * Lures bosses into a floor corner with a light that burns for a limited time. PrepareForWave sets
 * a countdown, which Update_Working runs down during a boss fight until the Attack clip starts.
 * That clip's events light the lamp and then begin the run and the timed shining. PutOutLight ends
 * it all, on time or when the pet leaves, and the cool-down then allows another round.
 */
#include "creatures/pets/lamp.h"

#include "core/audio/sound.h"
#include "core/fx/vfx.h"
#include "core/resources/effects.h"
#include "core/state/run_records.h"
#include "creatures/pets/director.h"
#include "creatures/pets/neighbours.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "tank/rules/run.h"
#include "tank/rules/timer.h"

namespace mirt {
namespace {

constexpr float kLightScale = 0.7f;

// A director that has picked the left floor corner sends the lamp right, and the reverse. Without
// a decided floor corner, chance picks the side.
Corner ChooseLureCorner() {
  const PetDirector* director = GB.petDirector;
  if (director && director->mPetSaved->doneCheckDirection) {
    if (director->mPetSaved->orderPositionCorner == kFloorLeft) return kFloorRight;
    if (director->mPetSaved->orderPositionCorner == kFloorRight) return kFloorLeft;
  }
  return RulesRandom().Chance(0.5f) ? kFloorLeft : kFloorRight;
}

}  // namespace

void PetAttackLamp::InitPetXtra() {
  GB.petAttackLamp = this;
  foodGroup = E_FoodGroup::Boss;
}

void PetAttackLamp::PrepareForWave() { mPetSaved->timerPreparing = kWavePreparationSeconds; }

void PetAttackLamp::ResumeWork() {
  if (!mPetSaved->isShowingLight) return;
  GB.isShowingLightPetLamp = true;
  ShowLight();
}

void PetAttackLamp::Update_Working() {
  if (RunsOut(mEntitySaved->isWorking, mEntitySaved->timerWorking)) PutOutLight();
  if (CurrentRun().isFightingBoss) UpdatePreparing();
  Wander();
}

void PetAttackLamp::UpdatePreparing() {
  M_PetSaved& saved = *mPetSaved;
  saved.timerPreparing -= FrameSeconds();
  // The flag is touched only once the timer is below zero, so the lure starts once per round. From
  // 3.5 in steps of 0.5, the seventh step gives 0 and still waits; the eighth fires.
  if (saved.timerPreparing >= 0 || std::exchange(saved.doneCheckDirection, true)) return;
  CalculatePositionDestination(ChooseLureCorner());
  PlaySound(acSound_Match3_Whistle);
  StartAction(E_AnimationState::Attack);
}

void PetAttackLamp::NowAct(E_AnimationState /*action*/) {
  ShowLight();
  for (Boss* boss : ValidBosses()) boss->StartFollowingPetAttackLamp();
}

void PetAttackLamp::DoneAct(E_AnimationState /*action*/) {
  // Again, for a lamp that was restored in the middle of the clip.
  ShowLight();
  mPetSaved->isShowingLight = GB.isShowingLightPetLamp = true;
  // This only arms the cool-down. FixedUpdateFree counts it, and that does not run while the pet
  // is working, so the cool-down follows the light.
  StartCoolDown();
  StartRunning();
  mEntitySaved->isWorking = true;
  mEntitySaved->timerWorking = finalAttack;
}

void PetAttackLamp::ShowLight() {
  ShowLoopingVfx(light_, ManagerResource::vfxBallLightLoop, *transformParentVfx, kLightScale);
}

void PetAttackLamp::PutOutLight() {
  mEntitySaved->isWorking = mPetSaved->isRunningAway = false;
  mPetSaved->isShowingLight = GB.isShowingLightPetLamp = false;
  UtilsMirt::StopVfx(light_);
  for (Boss* boss : ValidBosses()) boss->StopFollowingPetAttackLamp();
}

void PetAttackLamp::FixedUpdate_Working() {
  if (!GB.isCallingUpdateFastest || !mPetSaved->isRunningAway) return;
  // With no boss left the pet stops running, but its light burns on until timerWorking ends.
  GB.bossCurrent.empty() ? stopRunningAwayFromBoss_Swim(true) : RunToCorner();
}

void PetAttackLamp::FixedUpdateFree() {
  Pet::FixedUpdateFree();
  if (!CountCoolDown()) return;
  mPetSaved->doneCheckDirection = false;
  // In a fight that is still going on, the next frame takes this below zero, so the lamp lures
  // again without the full preparation.
  mPetSaved->timerPreparing = 0;
}

}  // namespace mirt
