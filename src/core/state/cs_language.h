#pragma once

#include <string>
#include <vector>

#include "core/state/ordered_map.h"
#include "core/state/table_records.h"

namespace mirt::CS {

// Rebuilds everything below, `DATA_FISH` and `DATA_PET` in the current language. The missions
// lose their rewards: `UtilsMirt::CalculateRewardsForMissions` must follow.
void InitVarsWithLanguages();

inline std::vector<std::string> TIPS;
inline OrderedMap<E_MissionId, M_MissionItem> MISSIONS;

// The shop's goods, by cell. The money shop is keyed by `productId`.
inline std::vector<M_ShopItem> SHOP_MISC;
inline std::vector<M_ShopItem> SHOP_TANKS;
inline OrderedMap<std::string, M_ShopItem> SHOP_MONEY_MIRT;

// The headings of a pet's card.
inline std::string STR_PROPERTIES;
inline std::string STR_ABILITIES;
inline std::string STR_SPEED;
inline std::string STR_REST;
inline std::string STR_ATTACK;

}  // namespace mirt::CS
