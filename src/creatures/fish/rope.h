#pragma once

#include "engine/scene/scene_object.h"

namespace mirt {

class LineView;

// The Booling's rope: wavy as it flies out or comes back, and straight at either end of that.
class Rope : public Component {
 public:
  // `reach` is the share of the way that it covers, and `percent` how far its motion has come.
  void SetPoints(Vec2 mouth, Vec2 target, float reach, float percent) const;

  Handle<LineView> lineRenderer;
  Handle<SceneObject> end;
};

// Hidden at first.
Rope& BuildRope(SceneObject& parent);

}  // namespace mirt
