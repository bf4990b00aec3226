#include "engine/render/screen.h"

namespace mirt {
namespace {

Vec2 screenSize{1280, 720};

}  // namespace

void SetScreenSize(Vec2 size) { screenSize = size; }

Vec2 ScreenSize() { return screenSize; }

Vec2 CanvasSize() { return screenSize / CanvasScale(); }

float CanvasScale() {
  return std::fmin(screenSize.x / kSmallestCanvas.x, screenSize.y / kSmallestCanvas.y);
}

}  // namespace mirt
