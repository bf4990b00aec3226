/*
 * Makes pets chase money and collect whatever valid coin their weapon touches, whether or not it
 * was the one chased. Each subclass decides in AfterCollecting how the chase ends: one swims on,
 * the other brakes and rests.
 */
#include "creatures/pets/collectors.h"

#include "core/state/gb.h"
#include "tank/entities/targeting.h"
#include "tank/items/money.h"

namespace mirt {
namespace {

constexpr float kFloorReach = 0.25f;
constexpr float kStoppingDrag = 10;

}  // namespace

void CollectingPet::InitPetXtra() {
  foodGroup = E_FoodGroup::Money;
  foodsCurrent = &GB.moneyCurrent_All;
}

void CollectingPet::Update_Working() {
  // The search runs just on flagged frames, while wandering is decided on each call, after the
  // search may have begun a chase.
  if (GB.isCallingUpdate) UpdateFindFood(true);
  if (!mEntitySaved->isChasingFood) Wander();
}

void CollectingPet::WeaponEnter(Collider& other) {
  Money* coin = MoneyOf(other);
  if (!UtilsMirt::IsValidFood_Money(coin)) return;
  coin->Collect();
  AfterCollecting();
}

void PetCollectMoneyBottom::InitPetXtra() {
  // The base sets the food group and the coin list that the search needs.
  CollectingPet::InitPetXtra();
  distanceToChaseFood = kFloorReach;
}

void PetCollectMoneyBottom::AfterCollecting() {
  StartResting(finalRest);
  SetDrag(kStoppingDrag);
  SetAnimationTimeScale(1);
  stopChasingFood_Go();
}

// Its rest lasts a single step.
void PetCollectMoneyBottom::DoneResting() {
  mPetSaved->didStopMoveGoAndIdle = IsStanding();
  if (mPetSaved->didStopMoveGoAndIdle) SetAnimationNormal(true);
  Pet::DoneResting();
}

}  // namespace mirt
