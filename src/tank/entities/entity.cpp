/*
 * Answers where an entity is and which entity stands behind a touched collider, going from
 * collider to body to owner.
 */
#include "tank/entities/entity.h"

#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

const Entity* EntityOf(const Collider& collider) {
  const Body* body = collider.GetBody();
  // The cast is unchecked, so whatever is set as a body's owner must be an `Entity`.
  return body ? static_cast<const Entity*>(body->Owner()) : nullptr;
}

}  // namespace

Vec2 Entity::Position() const {
  return mRigidbody2D ? mRigidbody2D->Position() : Object().Position();
}

Fish* FishOf(const Collider& collider) {
  const Entity* entity = EntityOf(collider);
  return entity ? entity->fishComp : nullptr;
}

Food* FoodOf(const Collider& collider) {
  const Entity* entity = EntityOf(collider);
  return entity ? entity->foodComp : nullptr;
}

Money* MoneyOf(const Collider& collider) {
  const Entity* entity = EntityOf(collider);
  return entity ? entity->moneyComp : nullptr;
}

}  // namespace mirt
