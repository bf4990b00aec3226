/*
 * Assembles a creature's physical and drawn parts: the body on its object, and below it a skeleton
 * that holds the rig and the colliders.
 */
#include "tank/entities/creature_body.h"

#include "engine/scene/scene_object.h"
#include "tank/entities/entity_final.h"
#include "tank/entities/fish.h"
#include "tank/entities/layers.h"

namespace mirt {

void BuildCreatureBody(EntityFinal& creature, const CreatureShape& shape) {
  SceneObject& object = creature.Object();
  object.SetScale(shape.scale);
  creature.mRigidbody2D = object.Add<Body>(shape.body);
  // The owner is how `FishOf` and its like get from a touched collider back to the creature.
  creature.mRigidbody2D->SetOwner(creature);

  SceneObject& skeleton = object.AddChild("Skeleton");
  creature.skeleton = skeleton;
  // The rig has an object of its own, so `FlipSkeletonY` can turn the picture over without the
  // colliders.
  creature.skeletonAnimation = skeleton.AddChild("Rig").Add<Rig>(shape.rig, shape.firstClip);
  creature.mRenderer = creature.skeletonAnimation;

  ColliderOptions solid = shape.solid;
  solid.layer = layer::kSolid;
  creature.mCollider2D = skeleton.AddChild("Solid").Add<Collider>(solid);
  creature.MeasureRig();
}

Collider& AddTrigger(EntityFinal& creature, std::string name, ColliderOptions options) {
  options.isTrigger = true;
  return creature.skeleton->AddChild(std::move(name)).Add<Collider>(options);
}

void BuildFishBody(Fish& fish, const CreatureShape& shape, ColliderOptions trigger) {
  BuildCreatureBody(fish, shape);
  trigger.layer = fish.TriggerLayer();
  // Replaces the solid in `mCollider2D`; the solid itself stays on the skeleton.
  fish.mCollider2D = AddTrigger(fish, "Trigger", trigger);
}

}  // namespace mirt
