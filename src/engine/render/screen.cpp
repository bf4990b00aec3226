/*
 * Holds the one screen size, from which the canvas and the letterbox are worked out anew on each
 * call.
 */
#include "engine/render/screen.h"

namespace mirt {
namespace {

Vec2 screenSize{1280, 720};

}  // namespace

void SetScreenSize(Vec2 size) { screenSize = size; }

Vec2 ScreenSize() { return screenSize; }

Vec2 CanvasSize() { return screenSize / CanvasScale(); }

// The smaller ratio keeps the canvas from falling below 1920 x 1080: a 2560 x 1080 screen gives 1,
// hence a 2560 x 1080 canvas.
float CanvasScale() {
  return std::fmin(screenSize.x / kSmallestCanvas.x, screenSize.y / kSmallestCanvas.y);
}

Box Letterbox(Vec2 windowSize) {
  const Vec2 fit = screenSize * std::fmin(windowSize.x / screenSize.x, windowSize.y / screenSize.y);
  const Vec2 size(std::fmax(1.0f, std::round(fit.x)), std::fmax(1.0f, std::round(fit.y)));
  const Vec2 corner(FloorToInt((windowSize.x - size.x) / 2),
                    FloorToInt((windowSize.y - size.y) / 2));
  return {corner, corner + size};
}

}  // namespace mirt
