#pragma once

#include <span>

#include "engine/scene/scene.h"

namespace mirt {

// The game starts with the first.
std::span<const SceneEntry> AllScenes();

}  // namespace mirt
