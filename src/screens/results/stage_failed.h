#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace mirt {

namespace ui {
class Group;
}

// The last fish is gone: go on after an advertisement, or leave.
class StageFailed : public Component {
 public:
  void ActionButtonContinue() { Continue("continueAds"); }
  void ActionButtonContinueDiamond() { Continue("continueDiamond"); }
  void ActionButtonQuit();

  Handle<SceneObject> goContent;
  Handle<SceneObject> goTitle;
  Handle<SceneObject> goButtons;
  Handle<ui::Group> cgBg;
  Handle<ui::Group> cgEmoji;
  bool isFinished = false;  // a button's action is under way

 private:
  void OnStart() override { StartRoutine(ShowContent()); }
  Routine ShowContent();
  void Continue(std::string_view button);
  void Revive();
  void QuitGame();
};

StageFailed& BuildStageFailed(SceneObject& parent);

}  // namespace mirt
