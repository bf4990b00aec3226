#pragma once

#include "core/state/progress_ids.h"
#include "screens/results/share_bar.h"

namespace mirt {

struct M_LevelData;

// The diamonds that a rush scene pays for the coins that it ended with.
int RushReward(float percent, int coins);

// The level-end chest holds diamonds, rather than the pet that the level unlocks, or nothing.
bool HoldsDiamonds(const M_LevelData& level);

// After the win that `GB.winsMirt` has just counted, in the current mode.
bool IsInterstitialDueAfterWin();

// In the current mode. A rush scene has no level.
ShareTexts ShareTextsOfWin(E_LevelId levelWon);

}  // namespace mirt
