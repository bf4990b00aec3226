#pragma once

#include <string_view>

#include "core/state/cs_scenes.h"
#include "engine/base/callback.h"

namespace mirt {

class Component;

namespace UtilsMirt {

// The one way to another scene; set `GB.SCENE_ID` first. It stops the host's delays and all tweens,
// runs the action and starts the transition. While one is under way it does nothing.
void GotoScene(std::string_view sceneName, Component& host, Action actionBeforeLoadingScene = {});
bool IsLeavingScene();

void ActionBackToMainMenu(Component& host);
void ActionBackToLevelChooser(Component& host);

}  // namespace UtilsMirt
}  // namespace mirt
