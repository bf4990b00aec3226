/*
 * Finds the object that a piece of interface goes under, and the world point behind such a piece,
 * through the canvas and the camera that GB holds.
 */
#include "core/ui/placing.h"

#include "core/state/gb.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace mirt::UtilsMirt {

SceneObject& ParentOrCanvas(SceneObject* parent) {
  return parent ? *parent : GB.canvasCurrentParent->Object();
}

Vec2 GetWorldPosition(const SceneObject& piece) {
  return GB.camera->ScreenToWorld(SurroundOf(piece).worldToScreen.Point(piece.Position()));
}

}  // namespace mirt::UtilsMirt
