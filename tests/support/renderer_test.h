/*
 * A test puts coloured squares in the scene or on an overlay canvas, lets the engine draw, then
 * compares single pixels of a screen capture with an expected colour. Pixels are looked up by
 * world position, so tests need not know the size of the screen.
 */
#pragma once

// A running engine that draws squares and reads back the pixels they give.

#include <cmath>

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/window/capture.h"
#include "support/engine_test.h"

namespace mirt {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Two units each way.
struct Square : Drawable {
  void Draw(Painter& painter) const override { painter.FillBox(Bounds()); }
  Box Bounds() const override { return Box::Around({}, Vec2(2 * kPixelsPerUnit)); }
};

// Scales each channel from 0..1 to 0..255 and allows two steps of rounding: 0.5 becomes 127.5, so
// bytes 126 to 129 pass. Alpha is not compared.
MATCHER_P(Shows, color, "") {
  const auto isNear = [](int byte, float value) { return std::abs(byte - value * 255) <= 2; };
  return isNear(arg.r, color.r) && isNear(arg.g, color.g) && isNear(arg.b, color.b);
}

class RendererTest : public EngineTest {
 protected:
  static Square& AddSquare(Color color, Vec2 position = {}, SceneObject& parent = SceneRoot()) {
    auto& square = parent.AddChild("Square").Add<Square>();
    square.Object().SetLocalPosition(position);
    square.color = color;
    return square;
  }

  static SceneObject& AddOverlay() { return Make().Add<Canvas>().Object(); }
  static Bitmap Picture() { return CaptureScreen().value(); }
  static const RenderStats& Stats() { return Renderer::Current()->Stats(); }

  // Each call captures the whole screen anew. Rows of the picture count from the top while screen
  // y counts from the bottom, hence the flip: on a screen 600 high, y 450 is row 150.
  static Pixel At(Vec2 world) {
    const Vec2 pixel = WorldToScreen().Point(world);
    return Picture().At(FloorToInt(pixel.x), FloorToInt(ScreenSize().y - pixel.y));
  }
};

}  // namespace mirt
