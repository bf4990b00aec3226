#pragma once

#include "engine/scene/scene.h"

namespace mirt::pairconnect {

// A component of which the scene has one.
template <class T>
class SceneSingleton : public Component {
 public:
  // Also finds one on an inactive object, and makes one when the scene has none.
  static T& Instance() {
    if (!instance_) instance_ = FindInScene<T>();
    if (!instance_) instance_ = SceneRoot().AddChild("Singleton").template Add<T>();
    return *instance_;
  }

 protected:
  void OnCreate() override {
    if (&Instance() != this) Remove();
  }

 private:
  static inline Handle<T> instance_;
};

}  // namespace mirt::pairconnect
