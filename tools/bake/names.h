#pragma once

#include <string>
#include <vector>

#include "bake/folder.h"

namespace mirt::bake {

// An error for each literal in the C++ files below `sources` that names no asset.
std::vector<std::string> CheckNames(const Path& assets, const Path& sources);

}  // namespace mirt::bake
