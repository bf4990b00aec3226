#pragma once

#include "engine/base/ease.h"
#include "engine/scene/component.h"

namespace mirt {

// Lets the `Particles` on its object play for a time, fades them and destroys the object.
class ParticleFadout : public Component {
 public:
  float timer = 2;
  float fadeDuration = 1.5f;
  float timerAppear = 0.8f;
  Ease typeTween = Ease::InQuad;
  // Optional parts, which grow in at the start and burst at the end.
  Handle<SceneObject> go1ScaleDown;
  Handle<SceneObject> go2ScaleDown;

 private:
  void OnStart() override { StartRoutine(Live()); }
  Routine Live();
  void GrowIn(SceneObject* part) const;
  void Burst(SceneObject* part) const;
};

}  // namespace mirt
