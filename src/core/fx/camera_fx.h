#pragma once

#include "core/state/cs_effects.h"

namespace mirt {

class Camera;

namespace UtilsMirt {

// `type` is one of `CS::CAMERA_SHAKE_TYPE__...`.
void CameraShake(int type);
// Changes the half-height by `ratio` and returns. A call during a zoom is dropped. Without a
// camera it takes the scene's.
void CameraZoom(Camera* camera, bool isZoomIn, float ratio, float timer);

}  // namespace UtilsMirt
}  // namespace mirt
