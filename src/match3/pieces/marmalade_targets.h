#pragma once

#include <optional>
#include <vector>

#include "match3/level/table.h"

namespace mirt::match3 {

class FieldBoard;
class Square;

// The cells most worth a flyer, of those that no other has claimed. It hits a cell's piece, or
// where there is none its block.
std::vector<Square*> FindMarmaladeTargets(const FieldBoard& board, bool spreadsJelly,
                                          std::optional<Coord> aim);

}  // namespace mirt::match3
