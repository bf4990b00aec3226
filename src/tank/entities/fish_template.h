#pragma once

#include <string_view>

#include "core/state/object_ids.h"
#include "engine/assets/asset_name.h"

namespace mirt {

class Drawable;
class Fish;
class SceneObject;

// How one kind of fish is made.
struct FishTemplate {
  // Gives `object` its body and its component, wearing `rig`.
  Fish& (*build)(SceneObject& object, RigName rig) = nullptr;
  RigName rig;
  std::string_view restingClip = "swim";
  // For a kind without a rig: gives `object` the picture that screens show.
  Drawable& (*buildDisplay)(SceneObject& object) = nullptr;
};

// With the rig of the variant's costume, if it has one. `build` is none for an identifier that is
// no fish. Defined by the creatures.
FishTemplate TemplateOfFish(E_FishId id);

}  // namespace mirt
