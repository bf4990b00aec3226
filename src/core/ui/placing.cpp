#include "core/ui/placing.h"

#include "core/state/gb.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace mirt::UtilsMirt {

SceneObject& ParentOrCanvas(SceneObject* parent) {
  return parent ? *parent : GB.canvasCurrentParent->Object();
}

void BringToFront(SceneObject& object) {
  const Vec2 position = object.Position();
  object.SetParent(ParentOrCanvas());
  object.MoveToFront();
  object.SetPosition(position);
}

float CalculateYHiddenBottom(SceneObject& panel, float yDefault) {
  constexpr float kClearance = 1.2f;
  constexpr float kLeastTravel = 10;
  const float hidden = -kClearance * panel.GetRect().Size().y;
  return hidden > -kLeastTravel ? yDefault : hidden;
}

Vec2 GetWorldPosition(const SceneObject& piece) {
  return GB.camera->ScreenToWorld(SurroundOf(piece).worldToScreen.Point(piece.Position()));
}

}  // namespace mirt::UtilsMirt
