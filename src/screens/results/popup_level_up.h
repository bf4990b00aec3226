#pragma once

#include "engine/scene/component.h"

namespace mirt {

class Particles;
class Text;

namespace ui {
class Group;
}

// Celebrates a new player level and goes away by itself. Presses pass through it.
class PopupLevelUp : public Component {
 public:
  Handle<Text> textLevel;
  Handle<SceneObject> goContainerVfx;
  Handle<SceneObject> goImageLevel;
  Handle<SceneObject> goTextLevelUp;
  Handle<Particles> vfxBg;
  Handle<ui::Group> cgParent;
  Handle<ui::Group> cgBgDarkThin;

 private:
  void OnCreate() override;
  Routine Celebrate();

  bool isCelebrating_ = false;
};

PopupLevelUp& BuildPopupLevelUp(SceneObject& parent);

}  // namespace mirt
