#pragma once

#include "core/state/gb.h"
#include "engine/render/camera.h"

namespace mirt {

// Makes a camera the one through which the game turns the pointer into a place in the world.
class ManagerInput : public Component {
 public:
  explicit ManagerInput(Camera& camera) { GB.camera = camera; }
};

}  // namespace mirt
