/*
 * Eases the object's rotation towards a creature's heading, by a share of the remaining turn in
 * each frame. It holds still while the creature is gone, resting or without speed.
 */
#include "tank/entities/rotate_to_target.h"

#include "engine/scene/scene_object.h"
#include "tank/entities/entity_final.h"

namespace mirt {

RotateToTarget::RotateToTarget(EntityFinal& entity, float rotationSpeed)
    : entity_(entity), rotationSpeed_(rotationSpeed) {}

void RotateToTarget::OnFrame() {
  if (!entity_) return;
  const M_EntitySaved& saved = *entity_->mEntitySaved;
  if (saved.isResting || (saved.speedForceX == 0 && saved.speedForceY == 0)) return;
  const float rotation = Object().Rotation();
  // At speed 3 and a frame of 0.02 s the share is 0.06. The clamp keeps a long frame from turning
  // past the heading.
  const float share = Clamp01(rotationSpeed_ * FrameSeconds());
  Object().SetRotation(rotation + AngleBetween(rotation, Heading()) * share);
}

float RotateToTarget::Heading() const {
  const M_EntitySaved& saved = *entity_->mEntitySaved;
  if (saved.isChasingFood) {
    const Entity* target = entity_->targetTransform;
    // A chase whose target has gone heads along +x.
    return target ? AngleOf(target->Position() - entity_->Position()) : 0;
  }
  return AngleOf({saved.isGoingLeft ? -saved.speedForceX : saved.speedForceX,
                  saved.isGoingTop ? -saved.speedForceY : saved.speedForceY});
}

}  // namespace mirt
