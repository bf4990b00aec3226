#pragma once

#include <span>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt {

namespace ui {
class Image;
}

// A seascape to choose. It can be pressed also while it is locked.
struct CellBackdrop {
  void SetLocked(bool isLocked) const;

  Handle<ui::Image> image;
  Handle<SceneObject> goHighlight;
  Handle<SceneObject> goLock;
};

// 484 x 280, with the caption on its lower edge.
CellBackdrop AddCellBackdrop(SceneObject& parent, std::string name, const Placement& place,
                             int backdrop, std::string caption, Action onPress);

void HighlightOnly(std::span<const CellBackdrop> cells, int index);

// The picture in a golden frame that fills the place.
ui::Image& AddFramedBackdrop(SceneObject& parent, const Placement& place, int backdrop);

}  // namespace mirt
