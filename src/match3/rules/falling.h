#pragma once

#include <optional>
#include <vector>

#include "match3/rules/grid.h"

namespace mirt::match3 {

struct Drop {
  std::optional<Coord> from;  // None for a new piece.
  Coord to;
};

// Moves every piece that can fall by one cell: along the flow, or else diagonally into a cell that
// nothing reaches from above. Enter points then get new pieces, as yet without a colour. Each drop
// goes into a cell that is vacant once those before it are done.
std::vector<Drop> FallOneStep(Grid& grid);
// Until nothing moves.
void Settle(Grid& grid);

}  // namespace mirt::match3
