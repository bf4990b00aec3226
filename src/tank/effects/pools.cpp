#include "tank/effects/pools.h"

#include "engine/scene/scene.h"

namespace mirt {

ObjectPool& TankPool(const std::string& name, ObjectPool::Build build) {
  static Handle<SceneObject> pools;
  if (!pools) pools = SceneRoot().AddChild("Pools");
  if (const SceneObject* found = pools->Find(name)) return *found->Get<ObjectPool>();
  return pools->AddChild(name).Add<ObjectPool>(std::move(build));
}

}  // namespace mirt
