#pragma once

#include "tank/rules/pure/money.h"

// The rules of `tank/rules/pure/money.h`, for the profile in `GB`, and the diamonds that it holds.

namespace mirt {

struct M_FishData;
struct M_FishSaved;

namespace UtilsMirt {

// Adds diamonds, or takes them. It refreshes no display.
void AddMoneyYellow(int value, bool isSaved);

// The diamonds that selling a Zen fish pays.
int CalculatePriceFishVTTank(const M_FishData& fishData, const M_FishSaved& mFishSaved);
// Whether the fish, or the kind that it is a variant of, eats other fish.
bool IsCarnivoreType(E_FishId fishId);

}  // namespace UtilsMirt
}  // namespace mirt
