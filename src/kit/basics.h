#pragma once

#include <string>

#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "kit/glyph.h"
#include "kit/style.h"

namespace mirt::kit {

// An overlay canvas: the root of a scene's user interface.
SceneObject& Screen(SceneObject& parent, std::string name = "Canvas", Sorting sorting = {});
// Covers its parent, whatever the shape of the screen.
ui::Image& Backdrop(SceneObject& parent, Sprite sprite);
// The same for a scene's own backdrop, which neither moves nor changes: one opaque picture, painted
// once on the view's pixels and then copied.
ui::Image& StillBackdrop(SceneObject& parent, Sprite sprite);
// Draws the pictures put below it, which must neither move nor change, as one opaque picture,
// painted once. The first of them must be opaque and cover the others. Under a canvas it covers
// its parent; in the world it is drawn at `sorting`.
SceneObject& StillLayer(SceneObject& parent);
SceneObject& StillLayer(SceneObject& parent, Sorting sorting);
// Draws a group of buttons and texts that mostly holds still, such as a bar, as one translucent
// picture, painted again only after what it shows has changed. What in it moves by itself is
// marked `LivePart`.
void KeepStill(SceneObject& group);
// A part of such a group that comes after one of its live parts and may lie over it: a live part,
// drawn in its order as a translucent picture of its own.
void KeepStillApart(SceneObject& part);

// Wraps and shrinks to fit its place. Without a size it is one line, as wide as its text.
Text& Label(SceneObject& parent, std::string name, const Placement& place, std::string text = {},
            const TextStyle& style = kPanelText);
// Keeps its shape inside its place. Without a size it has its own.
ui::Image& Picture(SceneObject& parent, std::string name, const Placement& place,
                   Icon icon = Sprite{});
// A sprite that fills its place, by its slices if it has them.
ui::Image& Plate(SceneObject& parent, std::string name, const Placement& place, Sprite sprite);

// Empty objects that line up whatever is put in them. Such children need only a size, as in
// `ui::Centre().Sized(200, 80)`, or `{}` for their usual one.
SceneObject& Row(SceneObject& parent, std::string name, const Placement& place, float spacing = 24);
SceneObject& Column(SceneObject& parent, std::string name, const Placement& place,
                    float spacing = 24);

// The place, with `usual` for each side that it leaves open.
Placement OrSized(Placement place, Vec2 usual);

}  // namespace mirt::kit
