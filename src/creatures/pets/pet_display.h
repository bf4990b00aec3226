#pragma once

#include "core/state/object_ids.h"

namespace mirt {

class SceneObject;

namespace UtilsMirt {

// The pet as screens show it: only its moving picture, centred on `parent` in a canvas and about
// 150 pixels across times `ratioScale`.
SceneObject& CreatePetStatic(E_PetId petId, SceneObject& parent, float ratioScale = 1);

}  // namespace UtilsMirt
}  // namespace mirt
