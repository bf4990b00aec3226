#pragma once

#include <string>

#include "match3/level/level_data.h"

namespace mirt::levelgen {

// The text that `ReadLevel` reads, for all that the generator uses.
std::string WriteLevel(const match3::LevelData& level);

}  // namespace mirt::levelgen
