/*
 * Tells which mode `GB` is in, read afresh on each call, never cached.
 */
#pragma once

#include "core/state/gb.h"
#include "tank/rules/pure/stage.h"

namespace mirt::UtilsMirt {

inline bool isVirtualTank() { return GB.modeGame == E_Mode::VirtualTank; }
inline bool IsAdventure() { return GB.modeGame == E_Mode::Adventure; }

using tank::StageOf;

}  // namespace mirt::UtilsMirt
