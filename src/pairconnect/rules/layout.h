#pragma once

#include "engine/base/math.h"
#include "pairconnect/rules/grid.h"

namespace mirt::pairconnect {

// The size of a tile, in whole pixels. A board of five or more tiles each way is given one tile
// more than fits, so it reaches out of the area by up to a fifth.
Vec2 CellSize(const Grid& grid, Vec2 area);

// From the middle of the board. Neighbours overlap a little.
Vec2 CellPosition(const Grid& grid, Vec2 cellSize, Cell cell);

}  // namespace mirt::pairconnect
