#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace mirt::match3 {

class Item;
class LevelManager;

// Turns the pointer into swaps, boosts and the skipping of the finale.
class InputHandler : public Component {
 public:
  explicit InputHandler(LevelManager& manager) : manager_(manager) {}

  void OnFrame() override;

 private:
  void MouseDown(Vec2 point);
  void Drag(Vec2 point);

  LevelManager& manager_;
  Handle<Item> dragged_;
  Vec2 pressPoint_;
  Vec2 lastPoint_;
};

}  // namespace mirt::match3
