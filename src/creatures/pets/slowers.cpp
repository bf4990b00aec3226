/*
 * Gives pets a cycle of work and sleep: timerWorking counts down from finalAttack, FallAsleep and
 * a rest follow, and DoneResting fills the timer again. Both kinds register themselves in GB,
 * where other code can find them.
 */
#include "creatures/pets/slowers.h"

#include "core/audio/sound.h"
#include "core/state/gb.h"
#include "engine/physics/body.h"
#include "engine/time/clock.h"

namespace mirt {
namespace {

constexpr float kSleepingGravity = 0.5f;

}  // namespace

void SlowingPet::UpgradeStar(int stars) {
  Pet::UpgradeStar(stars);
  // An upgrade starts a full spell of work at the new length.
  mEntitySaved->timerWorking = finalAttack;
}

void SlowingPet::FixedUpdateFree() {
  Pet::FixedUpdateFree();
  mEntitySaved->timerWorking -= FrameSeconds();
  if (mEntitySaved->timerWorking >= 0) return;
  SetAnimationTimeScale(1);
  FallAsleep();
  StartResting(finalRest);
}

void SlowingPet::DoneResting() {
  Pet::DoneResting();
  mEntitySaved->timerWorking = finalAttack;
}

void PetSlowDownMoney::InitPetXtra() { GB.petSlowDownMoney = this; }

void PetSlowDownMoney::FallAsleep() {
  PlaySound(acSound_Whoosh);
  SetAnimation(E_AnimationState::Idle, {.isLoop = true});
  mRigidbody2D->SetGravityScale(kSleepingGravity);
}

void PetSlowDownMoney::DoneResting() {
  PlaySound(acSound_Whoosh);
  SetAnimationNormal(false);
  // Undoes the gravity from FallAsleep; left on, the pet would go on sinking while it works.
  mRigidbody2D->SetGravityScale(0);
  SlowingPet::DoneResting();
}

void PetKeepFood::InitPetXtra() {
  GB.petKeepFood = this;
  stateAnimationNext = E_AnimationState::Go;
}

// A resumed clip of this state would play only once.
void PetKeepFood::ResumeWork() {
  if (mEntitySaved->isResting) SetAnimation(E_AnimationState::Rest, {.isLoop = true});
}

void PetKeepFood::FallAsleep() {
  PlaySound(acSound_SleepFall);
  SetAnimation(E_AnimationState::Rest, {.isLoop = true});
}

}  // namespace mirt
