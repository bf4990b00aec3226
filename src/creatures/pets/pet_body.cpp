// Puts a pet together from its row of the templates.
#include "core/state/id_names.h"
#include "creatures/pets/pet.h"
#include "creatures/pets/pet_templates.h"
#include "engine/animation/rig.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "tank/entities/creature_body.h"
#include "tank/entities/layers.h"
#include "tank/entities/triggers.h"

namespace mirt {
namespace {

// Heavier than a walking fish, or its dive into the tank would be too fast to see.
constexpr BodyOptions kWalkingPetBody{.mass = 3, .gravityScale = 0.5f, .drag = 0.5f};
// Of the picture's reach to its longer side. A walker is slim, to get at what lies by a wall.
constexpr float kSwimmerWidthShare = 0.8f;
constexpr float kWalkerWidthShare = 0.55f;

Callback<Collider&> OnceArrived(Pet& pet, void (Pet::*hook)(Collider&)) {
  return {pet, [&pet, hook](Collider& other) {
            if (pet.IsReadyForContacts()) (pet.*hook)(other);
          }};
}

// The area comes first, and so do its contacts when both touch a boss.
void AddTriggers(Pet& pet, const PetTemplate& kind) {
  const int meets =
      kind.attackId == E_AttackId::CollectMoney ? layer::kCollector : layer::kPetWeapon;
  AddHookedTrigger(pet, "AttackArea", kind.attackArea, meets,
                   {.stay = OnceArrived(pet, &Pet::AttackAreaStay)});
  pet.colliderWeapon = AddHookedTrigger(
      pet, "Weapon", kind.weapon, meets,
      {.stay = OnceArrived(pet, &Pet::WeaponStay), .enter = {pet, &Pet::WeaponEnter}});
}

// Centred on the origin, so that turning never pushes it into a wall.
void FitSolidToPicture(Pet& pet, bool isWalker) {
  const Box pixels = pet.skeletonAnimation->RestBounds();
  const float top = pixels.max.y / kPixelsPerUnit;
  const float bottom = isWalker ? 0 : pixels.min.y / kPixelsPerUnit;
  const float reach = std::fmax(-pixels.min.x, pixels.max.x) / kPixelsPerUnit;
  const float width = 2 * reach * (isWalker ? kWalkerWidthShare : kSwimmerWidthShare);
  pet.mCollider2D->SetSize({width, top - bottom});
  pet.mCollider2D->SetOffset({0, (top + bottom) / 2});
}

}  // namespace

Pet& BuildPet(SceneObject& parent, E_PetId id) {
  const PetTemplate& kind = TemplateOfPet(id);
  Pet& pet = kind.addBehaviour(parent.AddChild("Pet" + std::string(NameOf(id))));
  pet.petId = id;
  pet.moveId = kind.moveId;
  pet.attackId = kind.attackId;
  pet.isTurnNoAnim = kind.turn != PetTurn::ByClip;
  pet.isGxfLookingRight = kind.turn == PetTurn::FlipFromRight;

  const bool isWalker = kind.moveId == E_MoveId::Go;
  BuildCreatureBody(pet, {.rig = kind.rig,
                          .firstClip = isWalker ? "idle" : "swim",
                          .scale = kind.scale,
                          .body = isWalker ? kWalkingPetBody : kSwimmerBody});
  FitSolidToPicture(pet, isWalker);
  pet.transformParentVfx = pet.skeleton->AddChild("VfxAnchor");
  pet.transformParentVfx->SetLocalPosition(kind.vfxAnchor);
  AddTriggers(pet, kind);
  return pet;
}

}  // namespace mirt
