/*
 * Works out how many meals a fish needs for its next growth stage and how long a food keeps it
 * fed. Both answers read one table by food quality, after the cases that the table doesn't cover
 * are settled. Nothing here keeps state.
 */
#include "tank/rules/pure/growth.h"

#include "core/state/cs_tank.h"

namespace mirt::tank {
namespace {

constexpr int kMealsInFirstLevel = 2;

struct Nourishment {
  E_FoodQuality food;
  int mealsWhenSmall;
  int mealsWhenMedium;
  float hungerRatioWhenLarge;
};

constexpr Nourishment kPellets[] = {
    {E_FoodQuality::One, 3, 5, CS::RATIO_TIMER_HUNGRY__FOOD_QUALITY_ONE},
    {E_FoodQuality::Two, 2, 4, CS::RATIO_TIMER_HUNGRY__FOOD_QUALITY_TWO},
    {E_FoodQuality::Three, 2, 3, CS::RATIO_TIMER_HUNGRY__FOOD_QUALITY_THREE},
    {E_FoodQuality::Four, 1, 2, CS::RATIO_TIMER_HUNGRY__FOOD_QUALITY_FOUR},
};

Nourishment NourishmentOf(E_FoodQuality food) {
  for (const Nourishment& pellet : kPellets) {
    if (pellet.food == food) return pellet;
  }
  // A quality that the table lacks gives one meal per stage and leaves the hunger time unchanged.
  return {food, 1, 1, 1};
}

}  // namespace

bool IsFirstFish(E_Mode mode, bool isFirstFish) {
  return isFirstFish && (mode == E_Mode::Adventure || mode == E_Mode::Rush);
}

int MealsToGrow(E_FishId fishType, E_FishChildId fishChildId, E_FoodQuality foodQuality,
                bool isFirstFish, FirstFishBoost boost) {
  const bool isSmall = fishChildId == E_FishChildId::Small;
  if (!isSmall && fishChildId != E_FishChildId::Medium) return 1;
  // The order matters: in 1-1 a first fish needs two meals even with the shared boost, and the
  // kind of fish isn't looked at. A small one there on quality One needs 2 rather than 3.
  if (isFirstFish && boost.level == E_LevelId::_1_1) return kMealsInFirstLevel;
  if (isFirstFish && boost.didShareRewardBoostGrow) return 1;
  if (fishType != E_FishId::Goldie && fishType != E_FishId::Mom) return 1;
  const Nourishment pellet = NourishmentOf(foodQuality);
  return isSmall ? pellet.mealsWhenSmall : pellet.mealsWhenMedium;
}

float CalculateRatioTimerHungry(E_FoodQuality foodQuality, E_FishChildId fishChildId) {
  // This relies on the order of the enum, in which the stages from Large on compare as not less.
  return fishChildId < E_FishChildId::Large ? 1 : NourishmentOf(foodQuality).hungerRatioWhenLarge;
}

}  // namespace mirt::tank
