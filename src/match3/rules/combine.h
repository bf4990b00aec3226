#pragma once

#include <vector>

#include "match3/rules/grid.h"

namespace mirt::match3 {

// A match, and the bonus piece that it makes.
struct Combine {
  std::vector<Coord> items;
  int color = kAnyColor;
  ItemsTypes nextType = ItemsTypes::NONE;

  bool Contains(Coord at) const;
};

// By priority: five in a line make a colour bomb, crossing lines a package, four in a line a piece
// striped the same way, and a square of four marmalade.
std::vector<Combine> GetCombines(const Grid& grid);
std::vector<Combine> FindMatchesAround(const Grid& grid, Coord at);

}  // namespace mirt::match3
