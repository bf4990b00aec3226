#pragma once

#include <optional>

#include "match3/level/level_data.h"

namespace mirt {
struct DataNode;
}

namespace mirt::match3 {

// Throws `DataError` for a level that is malformed or cannot work. The build runs it on each.
LevelData ReadLevel(const DataNode& file);

namespace LoadingManager {

// A copy of the level with that number. None, with a logged error, when it cannot be had.
std::optional<LevelData> LoadForPlay(int level);

}  // namespace LoadingManager
}  // namespace mirt::match3
