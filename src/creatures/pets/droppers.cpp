#include "creatures/pets/droppers.h"

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace mirt {
namespace {

// What is dropped starts from half this height: a coin level with the snout, a pellet at the udder.
constexpr float kDropHeight = 0.72f;

}  // namespace

void DroppingPet::UpgradeStar(int stars) {
  Pet::UpgradeStar(stars);
  dropTimer = finalRest;
}

void DroppingPet::Update_Working() {
  if (!IsDropping()) UpdateDropMoney();
  if (!IsDropping()) Wander();
}

void DroppingPet::UpdateDropMoney() {
  M_EntitySaved& saved = *mEntitySaved;
  saved.timerDropElapsed += FrameSeconds();
  if (saved.timerDropElapsed <= dropTimer || stateAnimation == E_AnimationState::Turn) return;
  saved.timerDropElapsed = 0;
  saved.isUnattackable = true;
  StartAction(E_AnimationState::Drop);
}

void DroppingPet::NowAct(E_AnimationState /*action*/) {
  heightEntity = kDropHeight;
  NowDrop();
}

void DroppingPet::DoneAct(E_AnimationState /*action*/) { mEntitySaved->isUnattackable = false; }

void PetMom::FixedUpdateFree() {
  if (!IsDropping()) Pet::FixedUpdateFree();
}

}  // namespace mirt
