#pragma once

#include "engine/base/math.h"

namespace mirt {

class SceneObject;

namespace UtilsMirt {

// A beam that kills the fish in it until its object is destroyed. It is ten times as long as
// `direction`.
SceneObject& ShootLaser(Vec2 start, Vec2 direction);

}  // namespace UtilsMirt
}  // namespace mirt
