#include "engine/physics/queries.h"

#include <algorithm>

#include "engine/physics/world.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

template <class Test>
std::vector<Collider*> CollidersWhere(LayerMask layers, Test test) {
  std::vector<Collider*> found;
  for (Collider* collider : PhysicsWorld::Get().Colliders()) {
    if (layers.Has(collider->Layer()) && test(collider->WorldFigure()) && collider->IsLive() &&
        !collider->Object().IsDoomed()) {
      found.push_back(collider);
    }
  }
  return found;
}

}  // namespace

std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
  const Figure circle{centre, radius};
  return CollidersWhere(layers, [&](const Figure& figure) { return figure.Overlaps(circle); });
}

}  // namespace mirt
