#pragma once

#include "match3/level/level_data.h"

namespace mirt {
struct DataNode;
}

namespace mirt::match3 {

// Reads a level's "board" line and what is below it. Throws `DataError`.
FieldData ReadBoard(const DataNode& board, int colorLimit);

}  // namespace mirt::match3
