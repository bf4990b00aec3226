/*
 * Runs the meals of fish that live on pellets. A touch holds an edible pellet that the fish likes
 * and starts the eating animation; NowEat then takes it, if it is still there, and passes its
 * quality to Digest. Digest counts meals and calls GrowUp at the limit, and GrowUp changes the
 * size before it opens slots and rescales.
 */
#include "creatures/fish/pellet_eater.h"

#include "core/audio/sound.h"
#include "tank/effects/vfx.h"
#include "tank/entities/layers.h"
#include "tank/items/food.h"
#include "tank/level/manager_game.h"
#include "tank/rules/growth.h"
#include "tank/rules/mode.h"

namespace mirt {

void PelletEater::InitFishXtra() {
  SetFirstAnimation(E_AnimationState::Swim);
  finalVelocityMax = 2.7f;
  finalSpeed = 230;
}

void PelletEater::StartXtra() { CalculateTimesEatToGrow(); }

// Not asked again on growing, so the second size takes as many meals as the first.
void PelletEater::CalculateTimesEatToGrow() {
  timesEatToGrow_ = UtilsMirt::CalculateTimesEatToGrow(fishType, fishChildId, foodQualityLast_,
                                                       UtilsMirt::IsFirstFish(*mFishSaved));
}

void PelletEater::OnChildContactStay(Collider& other) {
  if (!GB.isCallingUpdateFastest) return;
  if (layer::IsFishTrigger(other.Layer())) return CollideCommon(FishOf(other));
  if (other.Tag() != tag::kFood || !CanEat()) return;
  Food& pellet = *FoodOf(other);
  if (!pellet.IsEdible() || !Likes(pellet)) return;
  foodScript_.Hold(pellet);
  SetAnimation(E_AnimationState::Eat);
}

bool PelletEater::NowEat() {
  Food* pellet = foodScript_.Take();
  // The pellet may have been eaten by another since the touch, so it is asked again.
  if (!pellet || !pellet->IsEdible()) return false;
  PlaySoundEat();
  Digest(pellet->foodQuality);
  pellet->DestroyManually();
  FinishMeal();
  return true;
}

void PelletEater::Digest(E_FoodQuality quality) {
  // Only a pellet better than the best so far changes the limit and the hunger timers; a poorer
  // one still counts as a meal.
  if (quality > foodQualityLast_) {
    foodQualityLast_ = quality;
    CalculateTimesEatToGrow();
    CalculateTimersHungry(UtilsMirt::CalculateRatioTimerHungry(quality, fishChildId));
  }
  int& meals = mEntitySaved->countTimesEatToGrow;
  // With a limit of 3 the third meal gets past this line, sets the count back to 0 and calls
  // GrowUp.
  if (++meals < timesEatToGrow_) return;
  meals = 0;
  GrowUp();
}

void PelletEater::GrowUp() {
  if (fishChildId < E_FishChildId::Large) {
    ShowGrowth();
    ChangeChildId(Offset(fishChildId, 1));
  }
  // Also reached at Large, where each further full count asks for the same slots again.
  UnlockSlotSpecial();
  CalculateSize(true);
}

void PelletEater::UnlockSlotSpecial() {
  const bool isMedium = fishChildId == E_FishChildId::Medium;
  if (!isMedium && fishChildId != E_FishChildId::Large) return;
  if (UtilsMirt::IsAdventure()) return isMedium ? UnlockSlotsForMedium() : UnlockSlotsForLarge();
  if (GB.modeGame != E_Mode::Rush) return;
  ManagerGame& game = *ManagerGame::instance;
  game.UnlockSlot(isMedium ? E_ButtonToolBarId::Slot1 : E_ButtonToolBarId::Slot2);
  if (!isMedium) game.UnlockSlotsFood(false);
}

}  // namespace mirt
