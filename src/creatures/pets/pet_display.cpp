/*
 * Builds a pet's picture for screens, without body, record or behaviour. CreatePetStatic makes a
 * centred object, hangs the pet's rig below it, loops a resting clip and applies the framing row
 * for that pet.
 */
#include "creatures/pets/pet_display.h"

#include "core/state/id_names.h"
#include "creatures/pets/rows.h"
#include "engine/animation/rig.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/place.h"

namespace mirt::UtilsMirt {
namespace {

using enum E_PetId;

// Chosen by eye, so that all look equally large and centred.
struct Framing {
  E_PetId id;
  float scale;
  Vec2 origin;  // in pixels from the middle of the cell
};

// Rows are found by the pet's index in kAllPets, so their order must follow that list.
constexpr Framing kFramings[] = {
    {DropMoney, 0.4f, {0, -50}},
    {Feeder, 0.44f, {0, -2}},
    {AttackSword, 0.35f, {33, -8}},
    {Director, 0.48f, {5, -21}},
    {Swallow, 0.45f, {29, -12}},
    {Sing, 0.37f, {21, -12}},
    {Lightning, 0.45f, {8, -12}},
    {CollectMoneyBottom, 0.47f, {0, -58}},
    {CollectMoneyAround, 0.42f, {10, -17}},
    {SaveLife, 0.3f, {-9, -57}},
    {KeepFishUp, 0.4f, {17, -41}},
    {SlowDownMoney, 0.48f, {10, -19}},
    {Shield, 0.28f, {0, -55}},
    {AttackPopOut, 0.55f, {0, -9}},
    {AttackLamp, 0.43f, {42, -28}},
    {AttackGhost, 0.48f, {13, -48}},
    {AttackPoison, 0.5f, {9, -7}},
    {AttackFire, 0.45f, {-35, -49}},
    {AttackFrozen, 0.45f, {0, -18}},
    {AttackThunder, 0.45f, {0.6f, -55.8f}},
    {AttackBiteBottom, 0.38f, {-29, -52}},
    {KeepFood, 0.5f, {11, -51}},
    {AttackBiteBottomHigh, 0.35f, {-5, -73}},
    {Mom, 0.48f, {5, -6}},
    {AttackPopOutXtra, 0.65f, {0, -9}},
};

static_assert(HasRowForEach(kAllPets, kFramings));

std::string_view RestingClip(E_PetId id, const Rig& rig) {
  // This pet shows its walking clip, whatever other clips its rig has.
  if (id == KeepFood) return "go";
  return rig.HasClip("swim") ? "swim" : "idle";
}

}  // namespace

SceneObject& CreatePetStatic(E_PetId petId, SceneObject& parent, float ratioScale) {
  const std::string name(NameOf(petId));
  SceneObject& pet = parent.AddChild(name, ui::Centre());
  // An id outside the list yields an empty object, so the caller still gets something to place.
  if (!kAllPets.Contains(petId)) return pet;

  auto& rig = pet.AddChild("Rig").Add<Rig>(RigName::Named("pets/" + name));
  // Screens open over a paused tank.
  rig.clock = Clock::Real;
  rig.Loop(RestingClip(petId, rig));
  const Framing& framing = kFramings[kAllPets.IndexOf(petId)];
  rig.Object().SetScale(framing.scale * ratioScale);
  // The offset grows with the picture, which keeps it centred. At a ratio of 2, AttackSword gets
  // scale 0.7 and origin (66, -16).
  rig.Object().SetLocalPosition(framing.origin * ratioScale);
  return pet;
}

}  // namespace mirt::UtilsMirt
