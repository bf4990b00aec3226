#pragma once

#include "core/state/gb.h"

namespace mirt::UtilsMirt {

inline bool isVirtualTank() { return GB.modeGame == E_Mode::VirtualTank; }
inline bool IsAdventure() { return GB.modeGame == E_Mode::Adventure; }

// From 0.
int StageOf(E_LevelId level);

}  // namespace mirt::UtilsMirt
