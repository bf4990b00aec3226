/*
 * Keeps two roots, swaps the scene below one of them and spreads hooks over both. LoadScene only
 * notes a request; LoadRequested later empties the scene root, signals the unload and builds the
 * new scene. BuildScope pairs the holding of hooks with their release, also when templates nest.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"

namespace mirt {
namespace {

std::span<const SceneEntry> knownScenes;
const SceneEntry* current = nullptr;
const SceneEntry* requested = nullptr;

// A destruction hook may make new objects; they go too.
void Empty(SceneObject& root) {
  while (root.ChildCount() > 0) {
    root.DestroyChildren();
    Lifecycle::DestroyDoomed();
  }
  // The root itself stays, so its own components are removed one by one.
  for (const auto& component : root.Components()) component->Remove();
  Lifecycle::DestroyDoomed();
}

}  // namespace

SceneObject& SceneRoot() {
  static SceneObject root("Scene");
  return root;
}

SceneObject& LastingRoot() {
  static SceneObject root("Lasting");
  return root;
}

BuildScope::BuildScope() { Lifecycle::HoldHooks(); }
BuildScope::~BuildScope() { Lifecycle::ReleaseHooks(); }

void SetScenes(std::span<const SceneEntry> scenes) { knownScenes = scenes; }

void LoadScene(std::string_view name) {
  const auto found = std::ranges::find(knownScenes, name, &SceneEntry::name);
  if (found == knownScenes.end()) return LogError("There is no scene \"{}\"", name);
  requested = &*found;
}

std::string_view SceneName() { return current ? current->name : ""; }

Signal<>& SceneUnloaded() {
  static Signal<> signal;
  return signal;
}

namespace scenes {

void LoadRequested() {
  // Taken before any hook runs, so a LoadScene from a hook during the swap waits for the next
  // call.
  const SceneEntry* next = std::exchange(requested, nullptr);
  if (!next) return;
  Empty(SceneRoot());
  SceneUnloaded().Emit();
  // Until here SceneName still gives the old name, also to those who hear SceneUnloaded.
  current = next;
  Instantiate(next->build, SceneRoot());
}

void Broadcast(void (Component::*hook)()) {
  for (const SceneObject* root : {&SceneRoot(), &LastingRoot()}) {
    for (Component* component : root->GetAllBelow<Component>()) {
      if (component->IsRunning()) (component->*hook)();
    }
  }
}

void Reset() {
  Empty(SceneRoot());
  Empty(LastingRoot());
  current = requested = nullptr;
}

}  // namespace scenes
}  // namespace mirt
