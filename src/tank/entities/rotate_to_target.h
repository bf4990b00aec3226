#pragma once

#include "engine/scene/component.h"

namespace mirt {

class EntityFinal;

// Turns its object, whose art points along +x, towards where a creature is heading.
class RotateToTarget : public Component {
 public:
  // `rotationSpeed` is the share of the remaining turn that a second would make.
  RotateToTarget(EntityFinal& entity, float rotationSpeed);

 private:
  void OnFrame() override;
  float Heading() const;

  Handle<EntityFinal> entity_;
  float rotationSpeed_;
};

}  // namespace mirt
