#pragma once

#include "engine/physics/figure.h"

class b2Body;
class b2Fixture;

namespace mirt {

class Body;
class Collider;

// What stands for a solid collider in Box2D. It is made anew whenever its shape, its body or what
// it may touch changes.
class Solid {
 public:
  Solid(Collider& collider, const Figure& figure);
  Solid(const Solid&) = delete;
  ~Solid();

  static Collider& Owner(b2Fixture& fixture);

  // Moves a static solid. False when this one no longer fits and has to be replaced.
  bool Follow(const Body* body, const Figure& figure);

 private:
  Figure AroundCarrier(Figure figure) const;

  Body* body_;
  b2Body* carrier_;  // The body's, or else a static one of its own.
  b2Fixture* fixture_;
  Figure figure_;  // Around the carrier.
};

}  // namespace mirt
