#pragma once

#include <string>

#include "engine/scene/object_pool.h"

namespace mirt::UtilsMirt {

// A new object of the scene that holds the pool.
ObjectPool& CreateObjectPool(std::string name, ObjectPool::Build build);
// The copy goes back to the pool after that much real time.
SceneObject& ShowObjectFromPool(ObjectPool& pool, Vec2 position, float scale, float seconds);

// For the particles on the object, and with `hasChildren` those below it. Null is allowed.
void StartVfx(SceneObject* effect, bool hasChildren = true);
void StopVfx(SceneObject* effect, bool hasChildren = true);

}  // namespace mirt::UtilsMirt
