#pragma once

#include "core/state/progress_records.h"
#include "core/state/run_records.h"

namespace mirt {

// The record of the run that is being played. Only in a tank.
M_GameSaved& CurrentRun();

// The options of the Zen tank that is being played; in the other modes, all off.
const M_VTTank& ZenOptions();

}  // namespace mirt
