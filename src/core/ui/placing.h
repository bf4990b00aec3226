#pragma once

#include <utility>

#include "engine/scene/scene.h"

namespace mirt::UtilsMirt {

// `parent`, or without one the scene's canvas.
SceneObject& ParentOrCanvas(SceneObject* parent = nullptr);

// Builds a screen or a popup over all else in `parent`, and gives what its builder gives.
template <class Build, class... Args>
decltype(auto) ShowPopupTemplate(Build&& build, SceneObject* parent = nullptr, Args&&... args) {
  return Instantiate(build, ParentOrCanvas(parent), std::forward<Args>(args)...);
}

// Builds something small on the origin of `parent`.
template <class T>
T& CreateTip(Template<T> build, SceneObject& parent, float scale = 1) {
  T& tip = Instantiate(build, parent);
  tip.Object().SetLocalPosition({});
  tip.Object().SetScale(scale);
  return tip;
}

// The point of the world that lies behind a piece of the user interface, on any kind of canvas.
Vec2 GetWorldPosition(const SceneObject& piece);

}  // namespace mirt::UtilsMirt
