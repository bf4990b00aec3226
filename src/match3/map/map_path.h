#pragma once

#include <vector>

#include "engine/base/math.h"

namespace mirt::match3 {

// The path winds up the map in even steps, of which every few hold a level.
inline constexpr int kStepsALevel = 6;

// In canvas pixels from the middle of the map's lower edge. It starts on the first level and goes
// on for one beyond the last.
std::vector<Vec2> MapPath(int levels);

}  // namespace mirt::match3
