#pragma once

#include "match3/level/level_data.h"

namespace mirt::levelgen {

// One of the endless drafts of a level that is not made by hand. The same two numbers always give
// the same level. Its stars, and its limit unless it is played to the end, are yet to be tuned.
match3::LevelData Design(int level, int draft);

}  // namespace mirt::levelgen
