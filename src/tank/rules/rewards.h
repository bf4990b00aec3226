#pragma once

#include "core/startup/startup_rules.h"
#include "tank/rules/pure/rewards.h"

// The rules of `tank/rules/pure/rewards.h`, for the profile in `GB`.

namespace mirt::UtilsMirt {

// Paying them is left to the mini-game's screen.
using tank::CalculateGemsRewarded_Match3;
using tank::CalculateGemsRewarded_Onet;
using tank::CalculateGemsRewarded_Pelltoss;
using tank::CalculateGemsRewarded_Tollwick;

// Sets `GB.rewardMoney` and `GB.rewardDna` from `GB.starsStage` and `GB.levelId`, which a win has
// advanced by then.
void CalculateRewardsForLevelComplete();

}  // namespace mirt::UtilsMirt
