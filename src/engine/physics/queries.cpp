/*
 * Answers point, circle and ray queries by putting the world figure of each collider on the wanted
 * layers through a test. `CollidersWhere` does the gathering for all three, and `CastRay` then
 * measures and sorts what it found.
 */
#include "engine/physics/queries.h"

#include <algorithm>

#include "engine/physics/world.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

template <class Test>
std::vector<Collider*> CollidersWhere(LayerMask layers, Test test) {
  std::vector<Collider*> found;
  for (Collider* collider : PhysicsWorld::Get().CollidersOn(layers)) {
    // A collider can still be registered while its object is doomed, so a hit alone is not enough.
    if (test(collider->WorldFigure()) && collider->IsLive() && !collider->Object().IsDoomed()) {
      found.push_back(collider);
    }
  }
  return found;
}

}  // namespace

std::vector<Collider*> CollidersAt(Vec2 point, LayerMask layers) {
  return CollidersWhere(layers, [&](const Figure& figure) { return figure.Contains(point); });
}

std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
  const Figure circle{centre, radius};
  return CollidersWhere(layers, [&](const Figure& figure) { return figure.Overlaps(circle); });
}

std::vector<RayHit> CastRay(Vec2 from, Vec2 direction, float length, LayerMask layers) {
  const Vec2 unit = Normalized(direction);
  const auto isHit = [&](const Figure& figure) {
    // Without a direction the ray shrinks to a point test at its start, and the hits get distance
    // 0.
    if (unit == Vec2{}) return figure.Contains(from);
    const auto distance = figure.RayDistance(from, unit);
    return distance && *distance <= length;
  };
  std::vector<RayHit> hits;
  for (Collider* collider : CollidersWhere(layers, isHit)) {
    hits.push_back({collider, collider->WorldFigure().RayDistance(from, unit).value_or(0)});
  }
  // Stable, so that colliders at equal distances, such as several around the start, stay in the
  // order of their enabling.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

}  // namespace mirt
