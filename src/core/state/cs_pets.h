#pragma once

#include "core/state/ordered_map.h"
#include "core/state/table_records.h"

namespace mirt::CS {

// For display only, in the order in which the pets are won.
inline OrderedMap<E_PetId, M_PetData> DATA_PET;

// In the current language.
OrderedMap<E_PetId, M_PetData> BuildPetTable();

}  // namespace mirt::CS
