#pragma once

#include "engine/animation/tween.h"

namespace mirt {

// A piece of a screen that slides between its place and one beyond the screen's edge. Both places
// are fixed and a move ends the one before, so no order of calls can leave it astray.
class SlidingPart {
 public:
  SlidingPart() = default;
  // The object stands in its place; `exit` leads from there out of sight.
  SlidingPart(SceneObject& object, Vec2 exit, float seconds = 0.4f);

  void Show();
  void Hide();
  void HideAtOnce();

 private:
  void SetInteractable(bool isInteractable);

  Handle<SceneObject> object_;
  Vec2 home_{};
  Vec2 away_{};
  float seconds_ = 0;
  Tween move_;
};

}  // namespace mirt
