#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace mirt {

// Queries find solids and triggers where their objects are now, in the order of their enabling.

std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers = kAllLayers);

}  // namespace mirt
