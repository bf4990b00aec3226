#include "engine/ui/growth.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/render/surround.h"
#include "engine/scene/scene_object.h"

namespace mirt::ui {

Vec2 PivotToGrowWithin(const Box& box, const Box& room, float scale) {
  constexpr Vec2 kCentre{0.5f, 0.5f};
  const Vec2 size = box.Size();
  if (scale <= 1 || size.x <= 0 || size.y <= 0) return kCentre;
  Vec2 pivot;
  for (int axis = 0; axis < 2; ++axis) {
    // Grown about p, the box spans from p + scale * (min - p) to p + scale * (max - p).
    const float lowest = (scale * box.max[axis] - room.max[axis]) / (scale - 1);
    const float highest = (scale * box.min[axis] - room.min[axis]) / (scale - 1);
    const float centre = box.Centre()[axis];
    // A room too small for it gets it overhanging both sides alike.
    const float point =
        lowest <= highest ? std::clamp(centre, lowest, highest) : (lowest + highest) / 2;
    pivot[axis] = (point - box.min[axis]) / size[axis];
  }
  return pivot;
}

void SetPivotInPlace(SceneObject& object, Vec2 pivot) {
  Rect& rect = object.GetRect();
  const Vec2 corner = object.ToWorld().Point(rect.LocalBox().min);
  rect.SetPivot(pivot);
  object.SetPosition(object.Position() + corner - object.ToWorld().Point(rect.LocalBox().min));
}

void PivotToGrowOnScreen(SceneObject& object, float scale) {
  const Box onScreen =
      SurroundOf(object).PixelsToScreen(object).Bounds(object.GetRect().LocalBox());
  SetPivotInPlace(object, PivotToGrowWithin(onScreen, {{}, ScreenSize()}, scale));
}

}  // namespace mirt::ui
