#pragma once

#include <string>
#include <string_view>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace mirt {

class Text;

namespace kit {
class Bar;
}

// The tide that rises over a scene that is being left and ebbs from the next. It outlives both and
// runs on real time. Screens use it through `UtilsMirt::GotoScene`.
class SceneTransitor : public Component {
 public:
  static constexpr float kUsualTime = 0.6666667f;

  // Made on first use.
  static SceneTransitor& Instance();

  // Swallows all input until the scene is loaded. A second call before then does nothing.
  void LoadScene(std::string_view sceneName, Action actionBeforeLoadingScene = {});
  bool IsLeaving() const { return isLeaving_; }

  float transitionTime = kUsualTime;  // A scene may set its own, which holds until it is left.

  Handle<SceneObject> goBlocker;
  Handle<SceneObject> goTide;
  Handle<SceneObject> goWave;
  Handle<Text> textGameName;
  Handle<kit::Bar> slider;

 private:
  void OnAttach() override;
  void Uncover();
  Tween MoveTide(float to, float seconds);
  void ShowTide(float level);

  Tween moving_;
  float level_ = 0;  // From 0, below the screen, to 1, covering it.
  bool isLeaving_ = false;
};

SceneTransitor& BuildSceneTransitor(SceneObject& parent);

}  // namespace mirt
