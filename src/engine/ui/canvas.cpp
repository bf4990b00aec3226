/*
 * Places a canvas on the screen or in the camera's view, and tells what lies below it how to be
 * sorted and projected. Fit runs again each late frame to follow the camera and the screen.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace mirt {

void Canvas::SetMode(Mode mode) {
  mode_ = mode;
  if (mode == Mode::World) Object().SetScale(1 / kPixelsPerUnit);
  if (mode == Mode::Overlay || mode == Mode::Camera) Object().GetRect().SetSize(CanvasSize());
  Fit();
}

void Canvas::Fit() {
  // World and nested canvases stay where their object was put.
  if (mode_ != Mode::Overlay && mode_ != Mode::Camera) return;
  const Affine fromScreen =
      mode_ == Mode::Camera ? WorldToScreen().Inverse().value_or(Affine{}) : Affine{};
  const Vec2 centre = fromScreen.Point(ScreenSize() * 0.5f);
  // At a canvas scale of 2 and 0.01 units a screen pixel, the object's scale is 0.02.
  const Vec2 scale(CanvasScale() * fromScreen.xAxis.x);
  // Setting either has the whole interface work out its places again.
  if (Object().Position() != centre) Object().SetPosition(centre);
  if (Object().Scale() != scale) Object().SetScale(scale);
}

void Canvas::Modify(Surround& surround) const {
  const bool isInOverlay = surround.canvasKey && surround.canvasKey->isOverlay;
  const bool isOverlay = mode_ == Mode::Overlay || isInOverlay;
  // Positions in an overlay already are screen pixels.
  if (isOverlay) surround.worldToScreen = {};
  surround.canvasKey = DrawKey{isOverlay, sorting, Object().Depth()};
}

}  // namespace mirt
