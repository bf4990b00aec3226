#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/signal.h"
#include "engine/scene/scene_object.h"

namespace mirt {

// The parent of the current scene's objects.
SceneObject& SceneRoot();
// The parent of the objects that survive scene loads.
SceneObject& LastingRoot();

// The first component of that class anywhere, active or not. It searches: keep the result.
template <class T>
T* FindInScene() {
  T* found = SceneRoot().GetBelow<T>();
  return found ? found : LastingRoot().GetBelow<T>();
}

// A template is a function that builds a subtree below `parent` and returns its main piece.
template <class T = SceneObject>
using Template = T& (*)(SceneObject& parent);

// While one exists, the create and enable hooks of what is made wait for its end.
class BuildScope {
 public:
  BuildScope();
  BuildScope(const BuildScope&) = delete;
  ~BuildScope();
};

// Runs a template. The create and enable hooks run at its end, when all its fields are wired.
template <class Build, class... Args>
decltype(auto) Instantiate(Build&& build, SceneObject& parent, Args&&... args) {
  const BuildScope scope;
  return build(parent, std::forward<Args>(args)...);
}

struct SceneEntry {
  std::string_view name;
  void (*build)(SceneObject& root);
};

// The list must outlive its use.
void SetScenes(std::span<const SceneEntry> scenes);
// Replaces the scene at the end of the frame. Of several requests the last wins.
void LoadScene(std::string_view name);
std::string_view SceneName();
// Between the old scene's destruction and the building of the new one.
Signal<>& SceneUnloaded();

// Driven by the frame loop.
namespace scenes {

void LoadRequested();
// Calls a hook on every running component.
void Broadcast(void (Component::*hook)());
// Destroys every object, the lasting ones too.
void Reset();

}  // namespace scenes
}  // namespace mirt
