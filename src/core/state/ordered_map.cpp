/*
 * Ends the run when `OrderedMap::At` cannot find its key.
 */
#include "core/state/ordered_map.h"

#include "engine/base/log.h"

namespace mirt {

void PanicOnMissingKey() { Panic("A dictionary lacks a key that it must have."); }

}  // namespace mirt
