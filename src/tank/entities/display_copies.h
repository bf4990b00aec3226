#pragma once

#include "core/state/object_ids.h"

// Creatures as screens show them: only the animated picture, with no body and no behaviour.

namespace mirt {

class SceneObject;
struct Look;

namespace UtilsMirt {

// Below `parent`, which is in a canvas. None for an identifier that is no fish.
SceneObject* AddNewFishStatic(E_FishId fishId, SceneObject& parent, bool isInventory,
                              float ratioScale = 1);

// The picture of a reward of diamonds.
SceneObject& CreateReward_Money(SceneObject& parent, float scale = 1);

// Gives a variant its shimmer or its colour.
void InitEffects(E_FishId fishId, Look& look);

}  // namespace UtilsMirt
}  // namespace mirt
