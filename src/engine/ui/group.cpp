/*
 * Narrows the surround on its way down the tree, so an object cannot regain the opacity, pointer
 * reach or area that one above it took.
 */
#include "engine/ui/group.h"

#include "engine/scene/scene_object.h"

namespace mirt::ui {

void Group::Modify(Surround& surround) const {
  surround.alpha *= Clamp01(alpha);
  surround.isInteractable &= isInteractable;
  surround.takesPointer &= takesPointer;
}

void Clip::Modify(Surround& surround) const {
  const Box box = surround.PixelsToScreen(Object()).Bounds(Object().GetRect().LocalBox());
  surround.clip = surround.clip ? Intersection(*surround.clip, box) : box;
}

}  // namespace mirt::ui
