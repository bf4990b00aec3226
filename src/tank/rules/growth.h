#pragma once

#include "tank/rules/pure/growth.h"

// The rules of `tank/rules/pure/growth.h`, for the profile in `GB`.

namespace mirt {

struct M_FishSaved;

namespace UtilsMirt {

// Whether it is one of the fish that start an adventure level or a rush scene.
bool IsFirstFish(const M_FishSaved& mFishSaved);

// The meals to the next growth stage, by the fish's base kind.
int CalculateTimesEatToGrow(E_FishId fishType, E_FishChildId fishChildId, E_FoodQuality foodQuality,
                            bool isFirstFish);

using tank::CalculateRatioTimerHungry;

}  // namespace UtilsMirt
}  // namespace mirt
