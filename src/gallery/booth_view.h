#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace mirt {
class Camera;
}

namespace mirt::Pelltoss {

class DovTarget;

// The booth, fitted to the camera's view, with three lanes of ducks, all of them up.
std::vector<Handle<DovTarget>> BuildBooth(SceneObject& root, const Camera& camera);

}  // namespace mirt::Pelltoss
