#pragma once

#include "core/state/ids.h"

namespace mirt::tank {

// Whether a fish that started the level or the scene counts as one of the first fish in the mode.
bool IsFirstFish(E_Mode mode, bool isFirstFish);

// What speeds up the growth of the first fish.
struct FirstFishBoost {
  E_LevelId level = E_LevelId::_1_1;  // the first adventure level has its own
  bool didShareRewardBoostGrow = false;
};

// The meals to the next growth stage, by the fish's base kind.
int MealsToGrow(E_FishId fishType, E_FishChildId fishChildId, E_FoodQuality foodQuality,
                bool isFirstFish, FirstFishBoost boost);

// How much longer than usual this food keeps a fish fed.
float CalculateRatioTimerHungry(E_FoodQuality foodQuality, E_FishChildId fishChildId);

}  // namespace mirt::tank
