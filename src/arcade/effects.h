#pragma once

#include <string>

#include "engine/assets/asset_name.h"
#include "engine/scene/scene_object.h"

// All of these are in the world and go away by themselves.
namespace mirt::arcade {

void ShowEffect(EffectName effect, Vec2 position);
// Words that pop up and float away.
SceneObject& ShowBonusText(std::string text, Vec2 position);

}  // namespace mirt::arcade
