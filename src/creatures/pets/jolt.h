#pragma once

#include "core/fx/camera_fx.h"
#include "core/state/cs_effects.h"

// How the screen answers a pet's blow.
namespace mirt {

inline void JoltCamera() { UtilsMirt::CameraShake(CS::CAMERA_SHAKE_TYPE__EXPLOSION_SMALL); }

inline void JoltCameraHard() {
  constexpr float kZoom = 0.5f;
  constexpr float kZoomSeconds = 0.2f;
  UtilsMirt::CameraShake(CS::CAMERA_SHAKE_TYPE__EXPLOSION_MEDIUM);
  UtilsMirt::CameraZoom(nullptr, true, kZoom, kZoomSeconds);
}

}  // namespace mirt
