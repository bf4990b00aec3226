/*
 * Turns a pointer's down, move and up into calls on scene objects. Down finds the object under the
 * pointer and the nearest one, from there up through its parents, that takes drags. Move begins a
 * drag once the pointer is far enough from the press, and Up gives a click only if no drag began
 * and the same object is still under the pointer.
 */
#include "engine/input/gesture.h"

#include <algorithm>

#include "engine/input/hit_test.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

// A finger wobbles. Less than this, in canvas pixels, is still a tap.
constexpr float kDragThreshold = 14;

SceneObject* TargetAt(Vec2 pixel) {
  const std::vector<PointerHit> hits = HitTest(pixel);
  // Only the first hit counts: one that is not interactable blocks those after it.
  return !hits.empty() && hits.front().isInteractable ? hits.front().object : nullptr;
}

// Starts with the object itself, and gives null when it is null or nothing up to the root fits.
SceneObject* NearestThat(bool (PointerReceiver::*takes)() const, SceneObject* object) {
  while (object && std::ranges::none_of(ReceiversOn(*object), takes)) object = object->Parent();
  return object;
}

}  // namespace

void Gesture::Down(Vec2 pixel) {
  // A press still open gets its OnPointerUp before the new one starts.
  Cancel();
  event_ = {.position = pixel, .pressPosition = pixel};
  pressed_ = TargetAt(pixel);
  dragged_ = NearestThat(&PointerReceiver::TakesDrags, pressed_);
  if (pressed_) Deliver(*pressed_, &PointerReceiver::OnPointerDown, event_);
}

void Gesture::Move(Vec2 pixel) {
  event_.delta = pixel - event_.position;
  event_.position = pixel;
  if (!dragged_ || event_.delta == Vec2{}) return;
  if (!isDragging_ && Distance(pixel, event_.pressPosition) > kDragThreshold * CanvasScale())
    BeginDrag();
  if (isDragging_) Deliver(*dragged_, &PointerReceiver::OnDrag, event_);
}

void Gesture::BeginDrag() {
  isDragging_ = true;
  // The pressed object is let go when another one takes the drag.
  if (pressed_ && pressed_ != dragged_) {
    Deliver(*std::exchange(pressed_, nullptr), &PointerReceiver::OnPointerUp, event_);
  }
  Deliver(*dragged_, &PointerReceiver::OnDragBegin, event_);
}

void Gesture::Up() {
  // Worked out before Cancel, which clears pressed_ and isDragging_.
  const bool isClick = pressed_ && !isDragging_ && TargetAt(event_.position) == pressed_;
  SceneObject* clicked = isClick ? pressed_.Get() : nullptr;
  Cancel();
  if (clicked) Deliver(*clicked, &PointerReceiver::OnClick, event_);
}

void Gesture::Cancel() {
  SceneObject* pressed = std::exchange(pressed_, nullptr);
  SceneObject* dragged = std::exchange(dragged_, nullptr);
  if (pressed) Deliver(*pressed, &PointerReceiver::OnPointerUp, event_);
  if (std::exchange(isDragging_, false) && dragged)
    Deliver(*dragged, &PointerReceiver::OnDragEnd, event_);
}

void Gesture::Wheel(Vec2 pixel, Vec2 notches) {
  if (SceneObject* target = NearestThat(&PointerReceiver::TakesWheel, TargetAt(pixel))) {
    Deliver(*target, &PointerReceiver::OnWheel, {pixel, pixel, notches});
  }
}

}  // namespace mirt
