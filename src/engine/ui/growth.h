#pragma once

#include "engine/base/math.h"

namespace mirt {
class SceneObject;
}

namespace mirt::ui {

// The pivot, in fractions of `box`, about which the box can grow `scale` times and still lie in
// `room`: its centre where there is room around it, else the point nearest it that keeps it in.
// The box is upright, as a piece that is neither turned nor mirrored lies on the screen.
Vec2 PivotToGrowWithin(const Box& box, const Box& room, float scale);

// Moves the pivot of the object's rectangle and leaves the rectangle where it lies.
void SetPivotInPlace(SceneObject& object, Vec2 pivot);
// Moves it to where growing the object `scale` times keeps it on the screen, so that a pulse of a
// piece near an edge swells inwards.
void PivotToGrowOnScreen(SceneObject& object, float scale);

}  // namespace mirt::ui
