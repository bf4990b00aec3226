#pragma once

#include "engine/render/surround.h"

namespace mirt::ui {

// A screen pixel in the canvas pixels of an object. A scale of zero puts it on the origin.
inline Vec2 LocalPoint(const SceneObject& object, Vec2 pixel) {
  const auto fromScreen = SurroundOf(object).PixelsToScreen(object).Inverse();
  return fromScreen ? fromScreen->Point(pixel) : Vec2{};
}

}  // namespace mirt::ui
