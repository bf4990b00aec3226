#pragma once

#include "engine/base/math.h"

// What the tank's rules ask of the screens, which define these.

namespace mirt {

// The tank's coin bar: counts to the run's coins, and where collected coins fly, in world units.
void UpdateBarMoneyGreenUI();
Vec2 BarMoneyGreenPosition();

namespace UtilsMirt {

// Every diamond bar that shows.
void UpdateBarMoneyYellowUI(bool willAnimateText);

// Opens the level-up popup.
void ShowVfxLevelUp();

}  // namespace UtilsMirt
}  // namespace mirt
