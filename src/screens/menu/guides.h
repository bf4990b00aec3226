#pragma once

#include "core/state/object_ids.h"
#include "engine/base/callback.h"

namespace mirt {

class SceneObject;

// The popups that explain the game. Without a parent they open on the scene's canvas.
namespace UtilsMirt {

// The action is that of its play button.
void ShowPopupGuideGameplay(Action actionButtonPlay, SceneObject* parent = nullptr);
// For a Zen tank that has no fish yet.
void ShowPopupGuideZen(Action actionButtonOk, SceneObject* parent = nullptr);
void ShowPopupInfoBoss(E_BossId bossId, Action actionButtonPlay = {},
                       SceneObject* parent = nullptr);

}  // namespace UtilsMirt
}  // namespace mirt
