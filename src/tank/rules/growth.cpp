/*
 * Supplies the pure growth rules with the mode, the level and the shared growth boost from `GB`,
 * so that the rules themselves need no global state.
 */
#include "tank/rules/growth.h"

#include "core/state/creature_records.h"
#include "core/state/gb.h"

namespace mirt::UtilsMirt {

bool IsFirstFish(const M_FishSaved& mFishSaved) {
  return tank::IsFirstFish(GB.modeGame, mFishSaved.isFirstFish);
}

int CalculateTimesEatToGrow(E_FishId fishType, E_FishChildId fishChildId, E_FoodQuality foodQuality,
                            bool isFirstFish) {
  return tank::MealsToGrow(fishType, fishChildId, foodQuality, isFirstFish,
                           {GB.levelId, GB.didShareRewardBoostGrow});
}

}  // namespace mirt::UtilsMirt
