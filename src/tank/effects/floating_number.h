#pragma once

#include "engine/base/math.h"

namespace mirt {

enum class NumberStyle { Score, Damage };

// A number that pops up at a point of the tank, rises and fades.
void ShowFloatingNumber(NumberStyle style, int number, Vec2 position);

}  // namespace mirt
