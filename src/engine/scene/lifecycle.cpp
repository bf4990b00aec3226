/*
 * Moves components from creation to destruction by comparing the flags on each one with the state
 * it should have now. Refresh turns a difference into hooks and queues what is newly enabled,
 * RunStartHooks empties that queue into the hook lists, and the phase methods run those lists.
 * Doom only notes what is to go; DestroyDoomed gives the last hooks, then frees it. Queues and
 * lists are shared by the whole program and hold handles, so an entry may die while it waits.
 */
#include "engine/scene/lifecycle.h"

#include <vector>

#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

using Components = std::vector<Handle<Component>>;

// The started components that override one hook, in the order in which they started.
class HookList {
 public:
  explicit constexpr HookList(void (Component::*hook)()) : hook_(hook) {}

  void AddIf(bool isOverridden, Component& component) {
    if (isOverridden) components_.emplace_back(component);
  }

  void Run() {
    std::erase_if(components_, [](const auto& component) { return !component; });
    // Nothing starts or is freed inside a hook, so the list holds still.
    for (Component* component : components_) {
      // Checked at each call, since an earlier hook in this pass may have disabled it. A disabled
      // component keeps its place in the list.
      if (component->IsRunning()) (component->*hook_)();
    }
  }

 private:
  void (Component::*hook_)();
  Components components_;
};

HookList physicsStepHooks(&Component::OnPhysicsStep);
HookList earlyFrameHooks(&Component::OnEarlyFrame);
HookList frameHooks(&Component::OnFrame);
HookList animateHooks(&Component::OnAnimate);
HookList lateFrameHooks(&Component::OnLateFrame);

int holds = 0;
Components held;
Components unstarted;
Components doomedComponents;
std::vector<Handle<SceneObject>> doomedObjects;

}  // namespace

void Lifecycle::Refresh(Component& component) {
  if (holds > 0) {
    held.emplace_back(component);
    return;
  }
  const SceneObject& object = component.Object();
  // A disabled component of an active object still gets OnCreate, just not OnEnable; on an
  // inactive object both wait.
  if (object.IsActive() && !component.isEnded_ && !std::exchange(component.isCreated_, true)) {
    component.OnCreate();
  }

  // Read after OnCreate, which may have switched the component or its object off.
  const bool shouldRun = object.IsActive() && component.isEnabled_ && !component.isEnded_;
  // The flag changes before the hook runs, so a Refresh from inside the hook compares with the new
  // state.
  if (std::exchange(component.isRunning_, shouldRun) == shouldRun) return;
  if (!shouldRun) return component.OnDisable();
  if (!component.isStarted_) unstarted.emplace_back(component);
  component.OnEnable();
}

void Lifecycle::HoldHooks() { ++holds; }

void Lifecycle::ReleaseHooks() {
  if (--holds > 0) return;
  for (Component* component : std::exchange(held, {})) Refresh(*component);
}

void Lifecycle::RunStartHooks() {
  // OnStart may enable further components; they land in the emptied queue and start in this same
  // call.
  while (!unstarted.empty()) {
    for (Component* component : std::exchange(unstarted, {})) {
      // Enabled, disabled and enabled again before its start, a component is queued twice;
      // isStarted_ drops the second entry.
      if (component && component->isRunning_ && !component->isStarted_) Start(*component);
    }
  }
}

void Lifecycle::Start(Component& component) {
  component.isStarted_ = true;
  physicsStepHooks.AddIf(component.hooks_.physicsStep, component);
  earlyFrameHooks.AddIf(component.hooks_.earlyFrame, component);
  frameHooks.AddIf(component.hooks_.frame, component);
  animateHooks.AddIf(component.hooks_.animate, component);
  lateFrameHooks.AddIf(component.hooks_.lateFrame, component);
  component.OnStart();
}

void Lifecycle::RunPhysicsStepHooks() {
  RunStartHooks();
  physicsStepHooks.Run();
}

void Lifecycle::RunFrameHooks() {
  RunStartHooks();
  earlyFrameHooks.Run();
  frameHooks.Run();
}

void Lifecycle::RunAnimateHooks() {
  RunStartHooks();
  animateHooks.Run();
}

void Lifecycle::RunLateFrameHooks() {
  RunStartHooks();
  lateFrameHooks.Run();
}

void Lifecycle::Doom(SceneObject& object) { doomedObjects.emplace_back(object); }

void Lifecycle::Doom(Component& component) { doomedComponents.emplace_back(component); }

void Lifecycle::DestroyDoomed() {
  // Last hooks may doom more, so this goes on until both lists stay empty.
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (Component* component : std::exchange(doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    DestroyNow(std::exchange(doomedObjects, {}));
  }
}

void Lifecycle::End(Component& component) {
  if (std::exchange(component.isEnded_, true)) return;
  Refresh(component);
  if (component.isCreated_) component.OnDestroy();
  component.StopRoutines();
}

void Lifecycle::DestroyNow(Component& component) {
  End(component);
  component.EndLife();
  SceneObject& object = component.Object();
  auto& components = object.components_;
  // Keeps the component alive until the return, so its destructor runs after the list and the
  // contact bits are right again.
  std::unique_ptr<Component> taken;
  for (auto& slot : components) {
    if (slot.get() == &component) taken = std::move(slot);
  }
  std::erase(components, nullptr);
  object.contactHooks_ = 0;
  // Rebuilt from those left, since another component may hear the same hook.
  for (const auto& left : components) object.contactHooks_ |= left->hooks_.contacts;
}

// All get their last hooks before any is freed, so that what goes together, such as a whole scene,
// can still use one another there.
void Lifecycle::DestroyNow(const std::vector<Handle<SceneObject>>& objects) {
  for (SceneObject* object : objects) {
    if (!object) continue;
    object->isEnding_ = true;
    object->RefreshActive();
  }
  for (SceneObject* object : objects) {
    if (!object) continue;
    for (Component* component : object->GetAllBelow<Component>()) End(*component);
  }
  for (SceneObject* object : objects) {
    // An object doomed along with its ancestor may already have been freed with it; its handle is
    // then null.
    if (!object) continue;
    EndLives(*object);
    object->Detach();
  }
}

// All handles die before the first destructor runs, so that none of those sees half an object.
void Lifecycle::EndLives(SceneObject& object) {
  object.EndLife();
  for (const auto& component : object.components_) component->EndLife();
  for (const auto& child : object.children_) EndLives(*child);
}

}  // namespace mirt
