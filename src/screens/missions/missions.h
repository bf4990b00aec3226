#pragma once

#include <vector>

#include "core/state/progress_ids.h"
#include "engine/scene/component.h"

namespace mirt {

class CellMission;

namespace kit {
class Popup;
}

// The day's tasks, over the main menu. It leads to where one is done, and pays those that are.
class Missions : public Component {
 public:
  void ActionButtonGo(E_MissionId mission);
  void ActionButtonClaim(E_MissionId mission);
  void ActionButtonBack();

  Handle<kit::Popup> popup;
  std::vector<Handle<CellMission>> cells;  // In the order of `E_MissionId`.

 private:
  void OnStart() override;
};

Missions& BuildMissions(SceneObject& parent);

namespace UtilsMirt {
Missions& ShowMissions(SceneObject* parent = nullptr);
}

}  // namespace mirt
