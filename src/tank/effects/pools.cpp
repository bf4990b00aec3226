/*
 * Looks a pool up by name below the scene's root; `build` is used only if none is found.
 */
#include "tank/effects/pools.h"

#include "core/fx/vfx.h"
#include "engine/scene/scene.h"

namespace mirt {

ObjectPool& TankPool(const std::string& name, ObjectPool::Build build) {
  if (const SceneObject* found = SceneRoot().Find(name)) return *found->Get<ObjectPool>();
  return UtilsMirt::CreateObjectPool(name, std::move(build));
}

}  // namespace mirt
