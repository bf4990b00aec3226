#pragma once

#include "engine/base/handle.h"
#include "engine/input/pointer.h"

namespace mirt {

// Follows one press from down to up and tells the receivers: a click, or a drag.
class Gesture {
 public:
  void Down(Vec2 pixel);
  void Move(Vec2 pixel);
  void Up();
  // Ends the press without a click.
  void Cancel();

  static void Wheel(Vec2 pixel, Vec2 notches);

 private:
  void BeginDrag();

  PointerEvent event_;
  Handle<SceneObject> pressed_;
  Handle<SceneObject> dragged_;
  bool isDragging_ = false;
};

}  // namespace mirt
