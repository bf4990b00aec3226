#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace mirt {

class Text;
class Typewriter;

namespace ui {
class Image;
}

// A scene's one line of news, along the bottom of the screen. It runs on real time.
class ToastGameplay : public Component {
 public:
  // `seconds` may be one of `CS::TOAST_LENGTH_...`. The action runs when the time is up.
  void Show(std::string text, float seconds, Action action);
  bool IsBusy() const { return isBusy_; }

  Handle<Typewriter> typewriter;
  Handle<Text> textContent;
  Handle<ui::Image> imageGlass;

 private:
  void OnDisable() override { Hide(); }
  void Disappear();
  void Hide();

  bool isBusy_ = false;
};

ToastGameplay& BuildToastGameplay(SceneObject& parent);

namespace UtilsMirt {

// False while another toast is showing: the text is dropped. Without a parent it goes on the
// scene's canvas.
bool ShowToastGameplay(std::string text, float seconds, bool isPlayingSound = true,
                       SceneObject* parent = nullptr, Action action = {});

}  // namespace UtilsMirt
}  // namespace mirt
