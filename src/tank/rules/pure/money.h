#pragma once

#include "core/state/ids.h"

namespace mirt::tank {

// Whether a price is paid in diamonds rather than in the run's coins: when asked to, and always in
// a Zen tank.
bool PaysInDiamonds(E_Mode mode, bool isDiamonds);

// The diamonds that selling a Zen fish of that price pays.
int ResalePriceOfZenFish(int price, bool isBoughtToday);

// Whether fish of that base kind eat other fish.
bool IsCarnivoreKind(E_FishId kind);

}  // namespace mirt::tank
