#pragma once

#include <vector>

#include "match3/rules/combine.h"

namespace mirt::match3 {

struct Move {
  Coord from;  // The dragged piece.
  Coord to;

  bool operator==(const Move&) const = default;
};

struct Verdict {
  bool isAllowed = false;
  std::vector<Combine> matches;  // Through either cell, once the pieces have traded places.
};

// Whether the two pieces are neighbours and free to move at all.
bool CanSwitch(const Grid& grid, Move move);
// Whether the pair needs no match.
bool IsSwitchBonus(ItemsTypes a, ItemsTypes b);
// For a move that `CanSwitch`.
Verdict JudgeSwap(Grid grid, Move move, bool isFreeMove = false);

}  // namespace mirt::match3
