/*
 * Hands out copies by moving handles between an idle and an in-use list, and builds a new one only
 * when no idle copy is left.
 */
#include "engine/scene/object_pool.h"

#include "engine/scene/scene.h"

namespace mirt {
namespace {

void ForgetDead(std::vector<Handle<SceneObject>>& objects) {
  std::erase_if(objects, [](const auto& object) { return !object || object->IsDoomed(); });
}

}  // namespace

SceneObject& ObjectPool::Take() {
  ForgetDead(idle_);
  ForgetDead(inUse_);
  if (idle_.empty()) {
    SceneObject& made = Instantiate(build_, Object());
    idle_.emplace_back(made);
  }
  SceneObject& object = *idle_.back();
  idle_.pop_back();
  inUse_.emplace_back(object);
  object.SetActive(true);
  return object;
}

void ObjectPool::Return(SceneObject& object) {
  // A second return finds nothing to erase, so no copy becomes idle twice; a doomed one just
  // leaves the list.
  if (std::erase(inUse_, &object) == 0 || object.IsDoomed()) return;
  object.SetActive(false);
  if (object.Parent() != &Object()) object.SetParent(Object());
  idle_.emplace_back(object);
}

void ObjectPool::ReturnAll() {
  // Walks a copy, since Return erases from inUse_.
  for (SceneObject* object : std::vector(inUse_)) {
    if (object) Return(*object);
  }
}

}  // namespace mirt
