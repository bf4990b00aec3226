#pragma once

namespace mirt {

struct M_GameSaved;
struct M_VTTank;

// The record of the run that is being played. Only in a tank.
M_GameSaved& CurrentRun();

// The options of the Zen tank that is being played; in the other modes, all off.
const M_VTTank& ZenOptions();

}  // namespace mirt
