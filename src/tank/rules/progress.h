#pragma once

#include "core/startup/startup_rules.h"
#include "tank/rules/pure/progress.h"

// The rules of `tank/rules/pure/progress.h`, for the profile in `GB`.

namespace mirt::UtilsMirt {

// Records that `GB.levelId` was won with `GB.starsStage` stars, and moves on to the next level.
void ProcessWin();

}  // namespace mirt::UtilsMirt
