#pragma once

namespace mirt {
class SceneObject;
}

namespace mirt::match3 {

// The map and the play field, of which the driver shows one at a time.
void BuildScene(SceneObject& root);
// Forgets what one load of the scene leaves for the next, as at a launch.
void ResetCrosssceneData();

}  // namespace mirt::match3
