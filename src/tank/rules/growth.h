#pragma once

#include "core/state/object_ids.h"

namespace mirt {

struct M_FishSaved;

namespace UtilsMirt {

// Whether it is one of the fish that start an adventure level or a rush scene.
bool IsFirstFish(const M_FishSaved& mFishSaved);

// The meals to the next growth stage, by the fish's base kind.
int CalculateTimesEatToGrow(E_FishId fishType, E_FishChildId fishChildId, E_FoodQuality foodQuality,
                            bool isFirstFish);

// How much longer than usual this food keeps a fish fed.
float CalculateRatioTimerHungry(E_FoodQuality foodQuality, E_FishChildId fishChildId);

}  // namespace UtilsMirt
}  // namespace mirt
