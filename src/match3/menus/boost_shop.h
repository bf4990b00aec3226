#pragma once

#include "match3/play/boost_type.h"

namespace mirt::match3 {

// Offers a pack of that boost. A level waits meanwhile.
void OpenBoostShop(BoostType type);

}  // namespace mirt::match3
