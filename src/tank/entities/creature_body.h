#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset_name.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace mirt {

class EntityFinal;
class Fish;

inline constexpr BodyOptions kSwimmerBody{.gravityScale = 0, .drag = 0.5f};

// Lengths are units at scale 1, from the rig's origin, as the art faces.
struct CreatureShape {
  RigName rig;
  std::string_view firstClip = "swim";
  float scale = 1;
  BodyOptions body = kSwimmerBody;
  ColliderOptions solid;  // what the walls stop: only its shape is read
};

// Gives the creature's object a body, and below it `skeleton` with the rig and the solid. Sets
// `mRigidbody2D`, `mRenderer`, `mCollider2D`, `skeleton`, `skeletonAnimation` and `heightEntity`.
void BuildCreatureBody(EntityFinal& creature, const CreatureShape& shape);

// A trigger on a new child of `skeleton`, so that it turns with the creature. Its contacts reach
// the creature's own hooks, and those of any component that is added beside it.
Collider& AddTrigger(EntityFinal& creature, std::string name, ColliderOptions options);

// A fish's body, with the trigger by which it eats and is eaten as its `mCollider2D`.
void BuildFishBody(Fish& fish, const CreatureShape& shape, ColliderOptions trigger);

}  // namespace mirt
