#pragma once

#include "core/audio/clips.h"
#include "core/state/behaviour_ids.h"
#include "core/state/object_ids.h"
#include "engine/assets/asset_name.h"
#include "engine/physics/collider.h"

namespace mirt {

class Pet;

enum class PetTurn {
  ByClip,  // such art faces left
  FlipFromLeft,
  FlipFromRight,
};

// How one kind of pet is made. Lengths are units at scale 1, from the rig's origin, as the art
// faces. A trigger without a shape is left out.
struct PetTemplate {
  E_PetId id;
  Pet& (*addBehaviour)(SceneObject& object);
  RigName rig;
  float scale;
  E_AttackId attackId;
  E_MoveId moveId = E_MoveId::Swim;
  PetTurn turn = PetTurn::ByClip;
  Sound splash = acSound_JumpWaterMedium;
  Vec2 vfxAnchor;
  ColliderOptions attackArea;
  ColliderOptions weapon;
};

// `id` is one of `kAllPets`.
const PetTemplate& TemplateOfPet(E_PetId id);
Pet& BuildPet(SceneObject& parent, E_PetId id);

}  // namespace mirt
