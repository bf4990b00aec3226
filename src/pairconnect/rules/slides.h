#pragma once

#include "pairconnect/rules/grid.h"

namespace mirt::pairconnect {

// How the tiles close the gap that a removed one leaves: not at all, towards a side, or along the
// row towards the middle column or away from it.
enum class MoveMode { Idle, Left, Right, Up, Dow, OutToIn, InToOut };

// Where a tile stands once the gap has been closed, on a grid of that width.
//
// Gaps close one at a time, and a tile that is still to be removed must slide like any other. Then
// only a cell that was just left is ever entered, in whatever order the gaps come.
Cell Slid(MoveMode mode, int width, Cell gap, Cell tile);

// The board once the pair has gone and both gaps have closed.
Grid WithoutPair(const Grid& grid, MoveMode mode, Cell first, Cell second);

}  // namespace mirt::pairconnect
