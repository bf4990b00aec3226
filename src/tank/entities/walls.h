#pragma once

namespace mirt {

class Camera;
class SceneObject;

// Sets `CS::X_GAME` and the other bounds of the play field from what the camera sees.
void MeasurePlayField(const Camera& camera);

// Makes the floor, the ceiling and the side walls around the play field, and sets up the layers.
SceneObject& BuildPlatformBounds(SceneObject& parent);

}  // namespace mirt
