#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt {

class Text;

namespace ui {
class Group;
}

// The pointing hands that teach the first levels: at a slot, at the gun's switch and at the water.
// They never take a press.
class GuideGun : public Component {
 public:
  // The words hang below the hand when `isUpsideDown`, and stand above it otherwise.
  void ShowGuideChest(bool isUpsideDown, std::string text, int indexSlot, float timer);
  // Only if the hint is at that slot.
  void HideGuideChest(int indexSlot);

  // The gun's lesson, in its order.
  void StartGuide();
  void ShowGuideTapAnywhere();
  void HideGuideDisableGun();

  Handle<SceneObject> goGuideChest;
  Handle<Text> textGuideChest;
  Handle<SceneObject> goGuideEnableGun;
  Handle<Text> textGuideEnableDisableGun;
  Handle<SceneObject> goGuideTapAnywhere;
  Handle<ui::Group> cgHints;
  int indexSlotCurrent = -1;

  void OnLateFrame() override;

 private:
  void PointAt(const SceneObject& slot, bool isUpsideDown);
  void ShowGunHint(std::string text);
  Routine HideSlotHintAfter(float seconds);
  Routine TeachShooting();

  RoutineHandle slotTimer_;
  RoutineHandle lesson_;
};

// `gunSwitch` is the place of the gun's switch in the same parent.
GuideGun& BuildGuideGun(SceneObject& parent, const Placement& gunSwitch);

}  // namespace mirt
