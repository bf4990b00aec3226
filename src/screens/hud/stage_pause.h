#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirt {

class Text;

// The pause screen. The level driver switches its object on and off.
class StagePause : public Component {
 public:
  void Init(std::string title);
  void ResumeGame();
  void QuitGame();

  Handle<SceneObject> goPanel;
  Handle<Text> textTitle;
  Handle<Text> textMain;

 private:
  void OnEnable() override;
  void OnDestroy() override;
};

StagePause& BuildStagePause(SceneObject& parent);

}  // namespace mirt
