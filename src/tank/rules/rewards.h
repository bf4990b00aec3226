#pragma once

#include "core/startup/startup_rules.h"

namespace mirt::UtilsMirt {

// The diamonds that a mini-game's result is worth. Paying them is left to its screen.
int CalculateGemsRewarded_Pelltoss(int score);
int CalculateGemsRewarded_Tollwick(int score);
int CalculateGemsRewarded_Onet(int level, int stars, int score);
int CalculateGemsRewarded_Match3(int level, int stars, int score);

// Sets `GB.rewardMoney` and `GB.rewardDna` from `GB.starsStage` and `GB.levelId`, which a win has
// advanced by then.
void CalculateRewardsForLevelComplete();

}  // namespace mirt::UtilsMirt
