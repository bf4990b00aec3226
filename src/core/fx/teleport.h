#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace mirt {

// One of a pair of gates. It pulses when a fish passes through.
class Teleport : public Component {
 public:
  static constexpr float SCALE_ORIGIN = 0.8f;

  // Does nothing during a pulse.
  void Animate();
  bool IsAnimating() const { return pulse_.Exists(); }

  Handle<SceneObject> transformDestination;

 private:
  Tween pulse_;
};

}  // namespace mirt
