#pragma once

#include <vector>

#include "engine/base/handle.h"

namespace mirt {

class Component;
class SceneObject;

// Decides when components get their hooks. Used by the scene tree and the frame loop only.
class Lifecycle {
 public:
  // Runs the create, enable or disable hook that the component's state now calls for.
  static void Refresh(Component& component);
  // While a template builds, hooks are held back; the outermost release runs them.
  static void HoldHooks();
  static void ReleaseHooks();

  static void RunStartHooks();
  static void RunPhysicsStepHooks();
  static void RunFrameHooks();
  static void RunAnimateHooks();
  static void RunLateFrameHooks();

  static void Doom(SceneObject& object);
  static void Doom(Component& component);
  static void DestroyDoomed();

 private:
  static void Start(Component& component);
  static void End(Component& component);
  static void DestroyNow(const std::vector<Handle<SceneObject>>& objects);
  static void DestroyNow(Component& component);
  static void EndLives(SceneObject& object);
};

}  // namespace mirt
