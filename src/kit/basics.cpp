/*
 * Wraps the engine's scene and UI components in short makers, which add a named child to a parent,
 * hang a component on it and return a reference to go on with. Pieces that have a usual size run
 * their place through `OrSized` first, so an open side is filled in before the child exists.
 * `KeepStill` and `KeepStillApart` make no child: they mark an object that is already there.
 */
#include "kit/basics.h"

#include "engine/assets/sprite_data.h"
#include "engine/render/still_picture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/place.h"

namespace mirt::kit {
namespace {

constexpr float kLineHeight = 1.7f;  // Of the text size: room for tall scripts and the outline.

}  // namespace

SceneObject& Screen(SceneObject& parent, std::string name, Sorting sorting) {
  return parent.AddChild(std::move(name)).Add<Canvas>(Canvas::Mode::Overlay, sorting).Object();
}

ui::Image& Backdrop(SceneObject& parent, Sprite sprite) {
  return parent.AddChild("Backdrop", ui::Fill()).Add<ui::Image>(sprite, ui::Fit::Cover);
}

// The backdrop becomes the first child of a fresh still layer, and so the opaque picture that such
// a layer has to begin with.
ui::Image& StillBackdrop(SceneObject& parent, Sprite sprite) {
  return Backdrop(StillLayer(parent), sprite);
}

SceneObject& StillLayer(SceneObject& parent) {
  SceneObject& still = parent.AddChild("Still", ui::Fill());
  still.Add<StillPicture>();
  return still;
}

SceneObject& StillLayer(SceneObject& parent, Sorting sorting) {
  auto& still = parent.AddChild("Still").Add<StillPicture>();
  still.sorting = sorting;
  return still.Object();
}

void KeepStill(SceneObject& group) { group.Add<StillPicture>(StillPicture::Kind::Translucent); }

void KeepStillApart(SceneObject& part) {
  part.Add<LivePart>();
  KeepStill(part);
}

Text& Label(SceneObject& parent, std::string name, const Placement& place, std::string text,
            const TextStyle& style) {
  const Placement sized = OrSized(place, {style.size, style.size * kLineHeight});
  auto& label = parent.AddChild(std::move(name), sized).Add<Text>(std::move(text), style);
  if (sized.size.x != place.size.x) {
    label.Object().Add<ui::FitToText>(ui::Axis::Horizontal);
    // It grows away from the side that it is aligned on.
    label.Object().GetRect().SetPivot({static_cast<float>(style.align) / 2, place.pivot.y});
  }
  return label;
}

// The zoom goes into the object's scale and not its size, so the place still tells the size that
// was asked for.
ui::Image& Picture(SceneObject& parent, std::string name, const Placement& place, Icon icon) {
  ui::Image& image = Plate(parent, std::move(name), place, icon.sprite);
  image.Object().SetScale(icon.zoom);
  image.fit = ui::Fit::Contain;
  return image;
}

ui::Image& Plate(SceneObject& parent, std::string name, const Placement& place, Sprite sprite) {
  return parent.AddChild(std::move(name), OrSized(place, SpriteSize(sprite)))
      .Add<ui::Image>(sprite);
}

SceneObject& Row(SceneObject& parent, std::string name, const Placement& place, float spacing) {
  SceneObject& row = parent.AddChild(std::move(name), place);
  row.Add<ui::Row>(ui::LineOptions{.spacing = spacing});
  return row;
}

SceneObject& Column(SceneObject& parent, std::string name, const Placement& place, float spacing) {
  SceneObject& column = parent.AddChild(std::move(name), place);
  column.Add<ui::Column>(ui::LineOptions{.spacing = spacing});
  return column;
}

// Along a stretched axis a size of 0 means an exact fit to the anchors, so it is left alone.
// Otherwise 0 means open: {0, 80} with a usual {320, 112} gives {320, 80}.
Placement OrSized(Placement place, Vec2 usual) {
  for (const int axis : {0, 1}) {
    const bool isStretched = place.anchorMin[axis] != place.anchorMax[axis];
    if (!isStretched && place.size[axis] == 0) place.size[axis] = usual[axis];
  }
  return place;
}

}  // namespace mirt::kit
