#pragma once

#include "core/state/object_ids.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "kit/popup.h"

namespace mirt {

// For popups that all but hide their scene.
inline constexpr kit::PopupMotion kShowcaseMotion{.dim = 0.9777778f};

// A popup with something to read and one button that goes on. Opened through guides.h.
class PopupGuide : public Component {
 public:
  void ActionButtonOk();

  Handle<kit::Popup> popup;
  Action action;
};

PopupGuide& BuildPopupGuideGameplay(SceneObject& parent);
PopupGuide& BuildPopupGuideZen(SceneObject& parent);
PopupGuide& BuildPopupInfoBoss(SceneObject& parent, E_BossId bossId);

}  // namespace mirt
