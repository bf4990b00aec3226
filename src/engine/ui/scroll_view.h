#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/input/pointer.h"
#include "engine/ui/layout.h"

namespace mirt::ui {

// Shows its content through its object's rectangle and moves it by drag and wheel, in real time.
// Offsets are canvas pixels from the top, or from the left.
class ScrollView : public Component, public PointerReceiver {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis) {}

  // The parent of what scrolls. It is as broad as the view; give it a length, or a layout that
  // fits its content.
  SceneObject& Content() const { return *content_; }
  Axis GetAxis() const { return axis_; }

  float Offset() const { return offset_; }
  float MaxOffset() const;
  float ViewLength() const;
  void JumpTo(float offset);
  void GlideTo(float offset);

  void OnFrame() override;

 protected:
  void OnAttach() override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  // Pixels a second, towards higher offsets.
  float Speed() const { return speed_; }

 private:
  bool TakesDrags() const override { return true; }
  bool TakesWheel() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { speed_ = 0; }
  void OnDrag(const PointerEvent& event) override;
  void OnDisable() override;
  void UpdateLayout();
  float Along(Vec2 pixel) const;
  void Coast(float seconds);
  void MoveTo(float offset);

  Axis axis_;
  Handle<SceneObject> content_;
  float offset_ = 0;
  float speed_ = 0;
  float lastOffset_ = 0;
  std::optional<float> goal_;
  std::optional<float> grip_;  // During a drag, the offset less the pointer's place.
};

}  // namespace mirt::ui
