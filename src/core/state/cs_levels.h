#pragma once

#include <vector>

#include "core/state/ordered_map.h"
#include "core/state/table_records.h"

namespace mirt::CS {

// A level fills in the prices of its slots and its chest's reward when it starts.
extern OrderedMap<E_LevelId, M_LevelData> DATA_LEVEL;
extern std::vector<M_LevelData> DATA_RUSH;  // by GB.idSceneRushCurrent

// Slots 4 to 7 of the toolbar, which every level shares.
inline M_SlotData DATA_BUTTON_FOOD_QUALITY{.foodQuality = E_FoodQuality::One, .price = -1};
inline M_SlotData DATA_BUTTON_FOOD_QUANTITY{.foodQuantity = E_FoodQuantity::One, .price = -1};
inline M_SlotData DATA_BUTTON_UPGRADE_GUN{.gunId = E_GunId::Gun1, .price = -1, .isUnlocked = true};
inline M_SlotData DATA_BUTTON_CHEST{.isChest = true, .price = -1};

}  // namespace mirt::CS
