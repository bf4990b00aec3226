#pragma once

#include <memory>

#include "core/state/ordered_map.h"
#include "core/state/table_records.h"

namespace mirt::CS {

// A fish keeps its row, also when a change of language has replaced the table.
inline OrderedMap<E_FishId, std::shared_ptr<M_FishData>> DATA_FISH;

// Some identifiers have no row. This needs no table to have been built.
bool HasFishData(E_FishId id);

// In the current language.
OrderedMap<E_FishId, std::shared_ptr<M_FishData>> BuildFishTable();

}  // namespace mirt::CS
