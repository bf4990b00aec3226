#pragma once

#include "core/startup/startup_rules.h"
#include "core/state/progress_ids.h"

namespace mirt::UtilsMirt {

// Records that `GB.levelId` was won with `GB.starsStage` stars, and moves on to the next level.
void ProcessWin();

// Whether the main menu has something to announce after the level's first win.
bool IsLevelForRewardUnlock(E_LevelId level);

}  // namespace mirt::UtilsMirt
