#pragma once

#include "engine/base/math.h"

namespace mirt::arcade {

// The arrows, or W, A, S and D: -1, 0 or 1 on each axis.
Vec2 KeyAxes();
bool WasConfirmPressed();
bool WasPausePressed();
bool WasShootPressed();
bool WasReloadPressed();

// Whether the pointer steers. The device that was used last does, and the keys win a tie.
bool IsUsingMouse(bool wasUsingMouse);

Vec2 PointerInWorld();

}  // namespace mirt::arcade
