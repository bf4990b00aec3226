#pragma once

#include "core/state/cs_progress.h"
#include "core/state/ids.h"

namespace mirt::tank {

// From 0.
constexpr int StageOf(E_LevelId level) { return (ToInt(level) - 1) / CS::NUMBER_LEVELS_IN_STAGE; }

}  // namespace mirt::tank
