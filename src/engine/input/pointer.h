#pragma once

#include <vector>

#include "engine/base/math.h"

namespace mirt {

class SceneObject;

// The mouse and a finger are the same pointer. Positions are screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // Since the last event; for the wheel, its notches.
};

// Mixed into a component that wants the pointer. It is reached through its object's rectangle, or,
// when the object has none, through the colliders on it and below it. A press goes to the
// receivers of the topmost such object.
class PointerReceiver {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Always follows a down, wherever the pointer is by then, or as soon as an ancestor takes over
  // the drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After the up, when the pointer is still on this object and nothing has been dragged.
  virtual void OnClick(const PointerEvent&) {}

  // Drags and the wheel go to the nearest receiver that takes them, here or in an ancestor.
  virtual bool TakesDrags() const { return false; }
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  virtual bool TakesWheel() const { return false; }
  virtual void OnWheel(const PointerEvent&) {}

 protected:
  ~PointerReceiver() = default;
};

// The objects with receivers under a pixel, topmost first: the user interface, then the world.
std::vector<SceneObject*> ReceiversAt(Vec2 pixel);
// Hands an event to an object's receivers, for one that passes a press on to those below it.
void Deliver(SceneObject& object, void (PointerReceiver::*hook)(const PointerEvent&),
             const PointerEvent& event);

// For code that asks every frame. A press and its release never fall into the same frame.
struct PointerState {
  Vec2 position;
  Vec2 delta;  // In this frame.
  bool isDown = false;
  bool wentDown = false;
  bool wentUp = false;
};
const PointerState& Pointer();
// Whether the user interface has a receiver under the pointer.
bool IsPointerOverUi();

}  // namespace mirt
