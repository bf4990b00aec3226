#pragma once

#include <optional>
#include <vector>

#include "match3/rules/swap.h"

namespace mirt::match3 {

struct Hint {
  Move move;
  std::vector<Coord> items;  // Where its pieces stand before the move, the one to drag first.
  int color = kAnyColor;     // Of the match; a swap of bonus pieces has none.
  ItemsTypes nextType = ItemsTypes::NONE;
};

// Every swap that would be accepted, in the order in which they are offered: matches by colour,
// column and row, and then the swaps that need no match.
std::vector<Hint> FindHints(const Grid& grid);
// A move whose match makes that kind. Either stripe does for the other.
std::optional<Hint> PredictCombine(const Grid& grid, ItemsTypes kind);

}  // namespace mirt::match3
