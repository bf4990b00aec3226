#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace mirt::match3 {

// Moves the map up and down by drag and wheel, and switches off the parts that are out of sight.
class MapCamera : public Component, public PointerReceiver {
 public:
  // A piece of the map that reaches from one height to another.
  struct Part {
    Handle<SceneObject> object;
    float bottom;
    float top;
  };

  // Brings that height of the map as near to the middle of the screen as its ends allow.
  void SetPosition(float height);

  Handle<SceneObject> content;
  float mapHeight = 0;
  std::vector<Part> parts;

 private:
  bool TakesDrags() const override { return true; }
  bool TakesWheel() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { velocity_ = 0; }
  void OnDragBegin(const PointerEvent&) override { touched_ = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { touched_ = false; }
  void OnWheel(const PointerEvent& event) override;
  void OnFrame() override;

  float position_ = 0;
  float lastPosition_ = 0;
  float velocity_ = 0;  // Canvas pixels a second.
  bool touched_ = false;
};

}  // namespace mirt::match3
