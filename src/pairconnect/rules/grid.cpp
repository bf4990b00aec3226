/*
 * Tells empty cells from tiles by the kEmpty mark in the grid's picture array.
 */
#include "pairconnect/rules/grid.h"

namespace mirt::pairconnect {

bool Grid::IsEmpty(Cell cell) const {
  // Tested before the lookup, because operator[] checks no bounds: x equal to width_ would land in
  // the next row.
  const bool isInside = cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_;
  return isInside && (*this)[cell] == kEmpty;
}

std::vector<Cell> Grid::Tiles() const {
  std::vector<Cell> tiles;
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      if (!IsEmpty({x, y})) tiles.push_back({x, y});
    }
  }
  return tiles;
}

}  // namespace mirt::pairconnect
