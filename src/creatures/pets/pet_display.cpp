#include "creatures/pets/pet_display.h"

#include <algorithm>

#include "core/state/id_names.h"
#include "engine/animation/rig.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/place.h"

namespace mirt::UtilsMirt {
namespace {

constexpr float kCellSide = 130;

}  // namespace

SceneObject& CreatePetStatic(E_PetId petId, SceneObject& parent, float ratioScale) {
  const std::string name(NameOf(petId));
  SceneObject& pet = parent.AddChild(name, ui::Centre());
  auto& rig = pet.AddChild("Rig").Add<Rig>(RigName::Named("pets/" + name));
  rig.Loop(rig.HasClip("swim") ? "swim" : "idle");

  const Box bounds = rig.RestBounds();
  const float scale = ratioScale * kCellSide / std::max(bounds.Size().x, bounds.Size().y);
  rig.Object().SetScale(scale);
  rig.Object().SetLocalPosition(bounds.Centre() * -scale);
  return pet;
}

}  // namespace mirt::UtilsMirt
