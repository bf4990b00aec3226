#pragma once

#include <span>

#include "engine/base/math.h"

namespace mirt {
class SceneObject;
}

// Both take places in the parent's own space, and clear up after themselves.
namespace mirt::pairconnect {

// A bolt of lightning along each run of the path.
void ShowBolts(SceneObject& parent, std::span<const Vec2> points, float seconds);
void ShowSparkle(SceneObject& parent, Vec2 position);

}  // namespace mirt::pairconnect
