#pragma once

#include <string>

#include "engine/scene/object_pool.h"

namespace mirt {

// The tank's pool of that name, which is made on first use and goes with the scene.
ObjectPool& TankPool(const std::string& name, ObjectPool::Build build);

}  // namespace mirt
