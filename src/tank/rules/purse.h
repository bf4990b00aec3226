#pragma once

#include "core/state/object_ids.h"

// Paying and earning, with the bars that show it.

namespace mirt::UtilsMirt {

// In diamonds, or else in the run's coins.
bool IsEnoughMoney(int price, bool isDiamonds);

// Pays in the run's coins, or in diamonds when asked to and always in a Zen tank. False, with
// nothing paid, when there are too few.
bool Buy(int price, bool isDiamonds);

// Credits one collected coin or gem.
void CollectMoney(E_MoneyId moneyId);

}  // namespace mirt::UtilsMirt
