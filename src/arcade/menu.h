#pragma once

#include <string_view>

#include "core/localization/localization.h"
#include "engine/assets/asset_name.h"
#include "engine/scene/scene_object.h"

namespace mirt::arcade {

struct MenuContent {
  std::string_view gameScene;
  Sprite emblem;
  Term title;
  Term rules;
  Term keys;
  Sound soundLoad;
};

// An arcade game's menu, over whatever its scene shows of the world.
void BuildMenu(SceneObject& canvas, const MenuContent& content);

}  // namespace mirt::arcade
