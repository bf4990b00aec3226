#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace mirt {

// Queries find solids and triggers where their objects are now, in the order of their enabling.

std::vector<Collider*> CollidersAt(Vec2 point, LayerMask layers = kAllLayers);
std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers = kAllLayers);

struct RayHit {
  Collider* collider = nullptr;
  float distance = 0;  // 0 for a collider around the ray's start.
};

// Nearest first.
std::vector<RayHit> CastRay(Vec2 from, Vec2 direction, float length, LayerMask layers = kAllLayers);

}  // namespace mirt
