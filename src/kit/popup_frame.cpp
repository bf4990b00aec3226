/*
 * Builds the object tree of a popup and wires its cross. PopupFrame puts a press blocker on one
 * root, and a dim, a still picture and the panel under it; the Popup added last drives them.
 * CloseButton looks upwards from the panel for that Popup and connects to its Close.
 */
#include "kit/popup_frame.h"

#include "engine/render/still_picture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/group.h"
#include "engine/ui/place.h"
#include "kit/basics.h"
#include "kit/panels.h"

namespace mirt::kit {

FrameParts PopupFrame(SceneObject& parent, std::string name, const FrameOptions& options) {
  SceneObject& root = parent.AddChild(std::move(name), ui::Fill());
  root.Add<ui::Blocker>();
  SceneObject& shade = root.AddChild("Dim", ui::Fill());
  shade.Add<ui::Image>(kDeepSea);
  // A group of its own lets the dim fade without touching the panel, which is a sibling.
  auto& dim = shade.Add<ui::Group>();
  auto& behind = root.AddChild("Behind").Add<StillPicture>(StillPicture::Kind::Behind);
  behind.SetEnabled(false);

  const Placement place = options.size == Vec2{} ? ui::Fill() : Placement{.size = options.size};
  SceneObject& panel = options.isBare ? root.AddChild("Panel", place) : Panel(root, "Panel", place);
  // A screen's own panel is left as it was.
  if (options.motion.dim < 1) KeepStill(panel);
  return {root, dim, panel, root.Add<Popup>(dim, panel, options.motion, &behind)};
}

ButtonParts CloseButton(SceneObject& panel) {
  const Placement corner = ui::TopRight(-28, -26).Sized(100, 100);
  const ButtonParts cross = RoundButton(panel, "ButtonClose", corner, Glyph::Close, Tone::Red);
  // Outside a popup the cross gets no action here.
  if (auto* popup = panel.GetAbove<Popup>()) cross.OnPress(*popup, &Popup::Close);
  return cross.OnBackKey();
}

}  // namespace mirt::kit
