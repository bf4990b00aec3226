#pragma once

#include <string_view>

#include "engine/physics/body.h"
#include "engine/physics/layers.h"
#include "engine/physics/spring_ring.h"

namespace mirt {

class Collider;

struct SoftBodyOptions {
  BodyOptions body;
  float radius = 1;  // In the object's own space: scaling the object scales it.
  int skinLayer = 0;
  int coreLayer = 0;
  std::string_view tag;
};

// A blob that squashes and wobbles. It gives its object a `Body`, which carries all its mass and
// through which it is pushed and placed, and two colliders: the skin, a trigger of its full size,
// and the smaller solid core. `SoftBodyView` draws it.
class SoftBody : public Component {
 public:
  explicit SoftBody(const SoftBodyOptions& options) : options_(options) {}

  Body& Centre() const { return *centre_; }
  Collider& Skin() const { return *skin_; }
  const SpringRing& Ring() const { return ring_; }
  // Whether at least two points of the ring rest on a solid of these layers.
  bool IsGrounded(LayerMask ground) const;

  void OnPhysicsStep() override;

 private:
  void OnAttach() override;
  SpringRing::PerPoint RoomAmong(LayerMask layers) const;

  SoftBodyOptions options_;
  Handle<Body> centre_;
  Handle<Collider> skin_;
  SpringRing ring_;
  Vec2 lastVelocity_;
};

}  // namespace mirt
