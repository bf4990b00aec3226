#pragma once

#include "engine/base/math.h"

namespace mirt::UtilsMirt {

// Fires the player's gun at a point of the tank, unless it is reloading. Defined by the creatures.
void ShootProjectile_Gun(Vec2 aim);

}  // namespace mirt::UtilsMirt
