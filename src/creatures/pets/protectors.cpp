/*
 * Drives three pets that help the fish. Two of them pick a fish and walk to it: one revives it
 * after a short delay, the other blows the swimmers in the column above itself upwards. The third
 * needs no target and repeats its shield by a cool down while a boss fight is on. In all three the
 * effect itself comes in NowAct, after the checks that led to the action.
 */
#include "creatures/pets/protectors.h"

#include "core/audio/sound.h"
#include "core/resources/effects.h"
#include "core/state/cs_tank.h"
#include "core/state/run_records.h"
#include "core/utils/delay.h"
#include "creatures/fish/guppy.h"
#include "creatures/pets/neighbours.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "tank/effects/impact.h"
#include "tank/effects/vfx.h"
#include "tank/entities/targeting.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

using namespace ManagerResource;
using UtilsMirt::IsValidFood_Fish;

constexpr float kHealerReach = 0.35f;
constexpr float kReviveDelay = 0.5f;
constexpr float kRainbowSeconds = 5;

constexpr float kLifterReach = 0.25f;
// Two heights keep the choice from flickering: a fish must be below -1 to be picked, but is
// followed until it is above 0. One picked at -1.2 is still a target at -0.5, where it would not
// have been picked.
constexpr float kTooLowY = -1;
constexpr float kHighEnoughY = 0;
constexpr float kLiftSeconds = 1;
constexpr Vec2 kSmashOffset{0.2f, 0};

bool CanBeSaved(const Fish& fish) {
  return fish.mEntitySaved->isDead && !fish.mEntitySaved->isGone;
}

}  // namespace

void PetSaveLife::InitPetXtra() { distanceToChaseFood = kHealerReach; }

// The record does not say which fish it was bending over.
void PetSaveLife::ResumeWork() {
  if (!mEntitySaved->didAttack || mEntitySaved->isResting) return;
  // Less than 0.7 units to either side counts, and the last match in the list wins. With no match,
  // Revive finds no fish and does nothing.
  for (Fish& fish : FishIn(GB.fishCurrent_AllDead)) {
    if (std::abs(fish.Position().x - Position().x) < 2 * kHealerReach) scriptTarget_AsFish = fish;
  }
}

void PetSaveLife::Update_Working() {
  const M_EntitySaved& saved = *mEntitySaved;
  if (GB.isCallingUpdate && !saved.isResting && !saved.didAttack) UpdateFindFood(true);
  if (!saved.isChasingFood) Wander();
}

void PetSaveLife::UpdateFindFood(bool /*willCalculateSpeed*/) {
  if (targetTransform) return;
  for (Fish& fish : FishIn(GB.fishCurrent_AllDead)) {
    if (CanBeSaved(fish)) return StartChasing(fish);
  }
}

bool PetSaveLife::IsTargetValid() const {
  return scriptTarget_AsFish && CanBeSaved(*scriptTarget_AsFish) && targetTransform;
}

void PetSaveLife::NowAct(E_AnimationState /*action*/) {
  StartResting(finalRest);
  PlaySound(acSound_Heaven);
  ShowVfx(vfxTeleportRainbow, Position(), {1, 1}, kRainbowSeconds);
  DoDelay(*this, kReviveDelay, &PetSaveLife::Revive);
}

void PetSaveLife::Revive() {
  Fish* fish = scriptTarget_AsFish;
  // Half a second has passed since NowAct: the fish may be gone or the game on its way out, so the
  // test is repeated.
  if (GB.isQuittingFromPaused || !fish || !CanBeSaved(*fish)) return;
  fish->SaveLife();
  ReleaseFoodReferences();
  SetDrag(CS::PHYSICS_DRAG_FISH_DEFAULT);
}

// On a small screen the pet is smaller, but the water that it keeps clear is as deep.
void PetKeepFishUp::InitPetXtra() {
  distanceToChaseFood = kLifterReach;
  // The collider is sized in the pet's own units, so the depth is divided by its scale: 4 units of
  // water at scale 0.5 would take a height of 8. Half of the height as offset puts the foot of the
  // column at the pet.
  const float height = (kHighEnoughY - CS::Y_GAME) / Object().Scale().y;
  colliderWeapon->SetSize({colliderWeapon->Size().x, height});
  colliderWeapon->SetOffset({0, height / 2});
}

void PetKeepFishUp::Update_Working() {
  if (GB.isCallingUpdate && !mEntitySaved->isResting) UpdateFindFood(true);
  if (!mEntitySaved->isChasingFood) Wander();
}

void PetKeepFishUp::UpdateFindFood(bool /*willCalculateSpeed*/) {
  if (targetTransform) return;
  Fish* lowest = nullptr;
  for (Fish& fish : FishIn(GB.fishCurrent_AllSwim)) {
    if (!lowest || fish.Position().y < lowest->Position().y) lowest = &fish;
  }
  // With nobody swimming, lowest is null, so the validity test has to come before its position is
  // read.
  if (IsValidFood_Fish(lowest) && lowest->Position().y < kTooLowY) StartChasing(*lowest);
}

bool PetKeepFishUp::IsTargetValid() const {
  return Pet::IsTargetValid() && !scriptTarget_AsFish->mEntitySaved->isBeingSwallowed &&
         targetTransform->Position().y <= kHighEnoughY;
}

void PetKeepFishUp::WeaponStay(Collider& other) {
  M_EntitySaved& saved = *mEntitySaved;
  const Fish* fish = FishOf(other);
  if (saved.isResting || saved.didAttack || !IsValidFood_Fish(fish)) return;
  // A fish that only grazes the column would not be lifted.
  if (fish->moveId != E_MoveId::Swim || !CanLift(*fish)) return;
  // Set before the clip starts, because contact goes on being reported while a fish stays in the
  // column.
  saved.didAttack = true;
  StartResting(finalRest);
  StartAction(E_AnimationState::Attack);
}

bool PetKeepFishUp::CanLift(const Fish& fish) const {
  return fish.Position().y < kHighEnoughY && colliderWeapon->Contains(fish.Position());
}

void PetKeepFishUp::NowAct(E_AnimationState /*action*/) {
  StartResting(finalRest);
  stopChasingFood_Go();
  PlaySound(acSound_HitGround);
  PlaySound(acSound_SpeedUp);
  ShowVfx(vfxBlowUp, Position());
  ShowVfx(vfxBlowUpSmash, Position() + kSmashOffset);
  Jolt(Blow::Medium);
  // The column is looked at anew when the blow lands: whoever swims in it now is pushed for a
  // second, not just the fish that set the pet off.
  for (Fish& fish : FishIn(GB.fishCurrent_AllSwim)) {
    if (!CanLift(fish)) continue;
    M_EntitySaved& lifted = *fish.mEntitySaved;
    lifted.isPushingUpByPetKeepFishUp = true;
    lifted.timerPushingUpByPetKeepFishUp = kLiftSeconds;
    lifted.forcePushedUp = CS::FORCE_PUSHING_UP;
  }
}

void PetShield::FixedUpdateFree() {
  Pet::FixedUpdateFree();
  M_EntitySaved& saved = *mEntitySaved;
  // A step either counts the cool down or may start a shield, not both, and didAttack bars a
  // second start.
  if (saved.isUnattackable) {
    CountCoolDown();
  } else if (CurrentRun().isFightingBoss && !saved.didAttack) {
    saved.didAttack = true;
    StartCoolDown();
    StartAction(E_AnimationState::Attack);
  }
}

void PetShield::NowAct(E_AnimationState /*action*/) {
  StartResting(finalRest);
  PlaySound(acSound_HitGroundWater);
  ShowVfx(vfxExplosionGroundFrostSphere, Position());
  Rattle();
  for (Fish& fish : FishIn(GB.fishCurrent_Guppy)) {
    if (fish.fishChildId != E_FishChildId::Large || !IsValidFood_Fish(&fish)) continue;
    // The cast relies on the guppy list holding nothing but Guppy objects.
    static_cast<Guppy&>(fish).StartShield(finalAttack);
  }
}

}  // namespace mirt
