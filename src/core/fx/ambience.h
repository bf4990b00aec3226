#pragma once

#include "core/resources/sorting_layers.h"
#include "engine/render/drawable.h"

namespace mirt {

struct AmbienceOptions {
  int rays = 4;
  int bubbles = 14;
  int motes = 18;
  float rayAlpha = 0.22f;
  Sorting sorting{SortingLayer::Bg2, 10};
};

// Drifting sun rays, rising bubbles and floating motes. Under a canvas it fills its parent; in the
// world, the camera's view.
Drawable& BuildAmbience(SceneObject& parent, const AmbienceOptions& options = {});

}  // namespace mirt
