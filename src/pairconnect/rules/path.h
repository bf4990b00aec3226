#pragma once

#include <array>
#include <optional>
#include <vector>

#include "pairconnect/rules/grid.h"

namespace mirt::pairconnect {

// A tile, two corners and the other tile. Where fewer turns are needed, points fall together or
// lie in line.
using Path = std::array<Cell, 4>;

// Joins two tiles of one picture by at most three straight runs through empty cells. Of several
// ways it takes the one with the shortest middle run.
std::optional<Path> CheckPath(const Grid& grid, Cell first, Cell second);

// Every pair that can be joined now, in the order of `Grid::Tiles`.
std::vector<Path> FindPairs(const Grid& grid);
// Whether play can go on: a pair can be joined, or no tile is left.
bool CheckAnswer(const Grid& grid);

}  // namespace mirt::pairconnect
