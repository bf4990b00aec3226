#pragma once

#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt {

// Leads to the store pages of the maker's other games. It shows only those whose link is set, and
// without any it does not show at all.
class PanelMoreGame : public Component {
 public:
  static constexpr float Y_HIDDEN = 250;

  void ActionButtonGame(int index);
  void Hide();

  Handle<SceneObject> rtParent;

 private:
  void OnStart() override;
};

// 760 x 130, for the bottom edge of a screen: it rises from below its place.
PanelMoreGame& BuildPanelMoreGame(SceneObject& parent, const Placement& place);

}  // namespace mirt
