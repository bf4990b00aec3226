#pragma once

#include <vector>

#include "core/state/object_ids.h"
#include "core/state/progress_records.h"

namespace mirt {

struct GameState;

// Each call draws anew.
std::vector<E_FishId> InitVarDefault_FishShop();
std::vector<M_Reward> InitVarDefault_DailyRewards();

// Gives the lists, dictionaries and records of `state` the contents of a new profile.
void InitVarsDefault_Extra(GameState& state);

}  // namespace mirt
