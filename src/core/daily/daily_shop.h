#pragma once

#include <vector>

#include "core/state/object_ids.h"

namespace mirt::UtilsMirt {

// A fish for that cell of the shop; -1 for a cell that does not exist.
E_FishId GetRandomFishShop(int indexSlot);
void PrepareFishShop(std::vector<E_FishId>& offers);
// On a new day: new fish, none of them bought, and no advertisements seen.
void CheckShopDaily(int daysPassed);

}  // namespace mirt::UtilsMirt
