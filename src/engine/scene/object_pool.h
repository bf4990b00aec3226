#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"

namespace mirt {

// Keeps the copies of one template for use again, inactive below its own object. A copy that was
// destroyed meanwhile, for instance with a parent that it was moved to, is forgotten.
class ObjectPool : public Component {
 public:
  using Build = std::function<SceneObject&(SceneObject& parent)>;

  explicit ObjectPool(Build build) : build_(std::move(build)) {}

  // An active copy: the last one returned, or else a new one.
  SceneObject& Take();
  // Does nothing for an object that is not in use.
  void Return(SceneObject& object);
  void ReturnAll();

 private:
  Build build_;
  std::vector<Handle<SceneObject>> idle_;
  std::vector<Handle<SceneObject>> inUse_;  // Oldest first.
};

}  // namespace mirt
