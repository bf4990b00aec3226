#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace mirt {

class Body;

struct SpringOptions {
  Vec2 anchor;             // In the object's own space. The other end is the other body's position.
  float length = 0;        // At rest, in world units.
  float frequency = 1;     // Swings a second.
  float dampingRatio = 1;  // At 1 it just does not overshoot.
};

// While enabled, pulls the body on or above its object and the connected one towards each other.
class SpringJoint : public Component {
 public:
  explicit SpringJoint(const SpringOptions& spring = {}) : options(spring) {}

  void OnPhysicsStep() override;

  SpringOptions options;
  Handle<Body> connectedBody;
};

}  // namespace mirt
