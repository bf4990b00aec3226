// What a pet does in a frame, in a physics step and on a clip's event.
#include "core/state/gb.h"
#include "creatures/pets/pet.h"
#include "engine/time/clock.h"
#include "tank/rules/timer.h"

namespace mirt {
namespace {

using enum E_AnimationState;

struct ActionEvents {
  E_AnimationState action;
  std::string_view now;
  std::string_view done;
};

constexpr ActionEvents kActions[] = {
    {Turn, "now-turn", "done-turn"},       {Drop, "now-drop", "done-drop"},
    {Sing, "now-sing", "done-sing"},       {Attack, "now-attack", "done-attack"},
    {Absorb, "now-absorb", "done-absorb"}, {Release, "now-release", "done-release"},
};

}  // namespace

void Pet::OnFrame() {
  UpdateXtra();
  if (counter >= 2 && !mEntitySaved->isSpawning && !GB.isQuittingFromPaused) Update_Working();
}

void Pet::Wander() {
  const M_EntitySaved& saved = *mEntitySaved;
  if (moveId == E_MoveId::Go) {
    // A new leg would start the walking clip, and so cut off the action.
    if (!saved.isCompleteAnimation) return;
    // After a chase nothing pushes it, and it should not tread the spot.
    if (stateAnimation == Go && saved.speedForceX == 0 && IsStanding()) SetAnimationNormal(true);
  }
  UpdateMove_Swim_Go();
}

void Pet::OnPhysicsStep() {
  if (!IsReadyToMove()) return;
  if (mEntitySaved->isSpawning) return FixedUpdateMove_Spawn();
  if (mEntitySaved->isResting) return FixedUpdateResting();

  IsBusy() ? FixedUpdate_Working() : FixedUpdateFree();
  KeepBelowTop();
  if (GB.isCallingUpdateFastest && CanTurn() && !IsNoTurnGfx()) {
    isTurnNoAnim ? FixedUpdateTurn_NonAnim() : FixedUpdateTurn_Anim();
  }
}

bool Pet::IsBusy() const {
  return mEntitySaved->isChasingFood || mEntitySaved->isWorking || mPetSaved->isRunningAway ||
         mPetSaved->isDoingSwallow || mPetSaved->isSinging;
}

void Pet::FixedUpdate_Working() {
  if (mEntitySaved->isChasingFood) FixedUpdateMove();
}

void Pet::FixedUpdateResting() {
  // A pet that glides upwards into its rest would leave the screen.
  KeepBelowTop();
  if (RunsOut(mEntitySaved->isResting, mEntitySaved->timerResting)) DoneResting();
}

void Pet::DoneResting() {
  mEntitySaved->didAttack = false;
  mEntitySaved->timerMove = 0;
}

// A clip that was cut off still sends its events while it blends out. Those must not end the clip
// that replaced it, whose own end would then never come.
void Pet::HandleAnimationState_Event(std::string_view event) {
  for (const auto& [action, now, done] : kActions) {
    if (action != stateAnimation) continue;
    if (event == now) return action == Turn ? FlipSkeletonX() : NowAct(action);
    if (event != done) return;

    mEntitySaved->isCompleteAnimation = true;
    SetAnimationNormal(true);
    if (action != Turn) DoneAct(action);
    return;
  }
}

}  // namespace mirt
