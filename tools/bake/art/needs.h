#pragma once

#include <map>
#include <string>

#include "engine/assets/data_file.h"
#include "engine/assets/rig_data.h"

namespace mirt::bake {

using RigsByName = std::map<std::string, RigData>;

// Throws `DataError` at the first line of a `_needs.txt` that the folder's rigs do not meet.
void CheckNeeds(const DataNode& needs, const RigsByName& rigs);

}  // namespace mirt::bake
