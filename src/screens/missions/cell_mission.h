#pragma once

#include "core/state/progress_records.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace mirt {

class Text;
struct M_MissionItem;

namespace ui {
class Image;
}

// One task: what it is, what it pays, and the button that its status calls for.
class CellMission : public Component {
 public:
  // `status` is one of `CS::MISSION_STATUS_`.
  void UpdateButton(int status);
  // The reward leaves the cell, and then the diamond bars catch up.
  void Celebrate();

  M_Reward reward;
  Handle<ui::Image> imageCard;
  Handle<ui::Image> imageEmblem;
  Handle<SceneObject> goContainerReward;
  Handle<SceneObject> goRays;
  Handle<Text> textRewardQuantity;
  Handle<SceneObject> goLock;
  Handle<SceneObject> goButtonGo;
  Handle<SceneObject> goButtonClaim;
  Handle<SceneObject> goButtonDone;
};

CellMission& BuildCellMission(SceneObject& parent, const M_MissionItem& mission, Action go,
                              Action claim);

}  // namespace mirt
