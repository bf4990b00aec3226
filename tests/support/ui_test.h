#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/render/surround.h"
#include "engine/ui/canvas.h"
#include "engine/ui/place.h"
#include "support/engine_test.h"

namespace mirt {

// An empty overlay canvas and a finger. Points are canvas pixels from its centre.
class UiTest : public EngineTest {
 protected:
  Vec2 Pixel(Vec2 point) const { return canvas.ToWorld().Point(point); }

  void Down(Vec2 point) {
    input::PointerDown(Pixel(point));
    Step();
  }
  void Up(Vec2 point) {
    input::PointerUp(Pixel(point));
    Step();
  }
  void Tap(Vec2 point = {}) {
    Down(point);
    Up(point);
  }
  // Leaves the finger down.
  void Drag(Vec2 from, Vec2 to, int frames) {
    Down(from);
    for (int i = 1; i <= frames; ++i) {
      input::PointerMove(Pixel(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))));
      Step();
    }
  }
  void Key(const std::string& name) {
    input::KeyDown(name);
    input::KeyUp(name);
    Step();
  }

  SceneObject& canvas = Make("Canvas").Add<Canvas>().Object();
};

}  // namespace mirt
