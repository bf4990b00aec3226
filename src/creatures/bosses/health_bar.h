#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace mirt {

class LineView;

// The bar over a boss. What a hit took stays in view for a moment, in a paler colour.
class HealthBar : public Component {
 public:
  HealthBar(float height, int healthMax, int health);

  void Show(int health);

 private:
  void OnAttach() override;
  void OnLateFrame() override;
  LineView& AddStripe(float width, Color color, float y = 0);

  float height_;
  int healthMax_;
  float share_;
  float lagShare_;
  Tween drain_;
  Handle<LineView> lag_;
  Handle<LineView> fill_;
  Handle<LineView> gloss_;
};

// `height` is in the units of `owner`, above its origin.
HealthBar& BuildHealthBar(SceneObject& owner, float height, int healthMax, int health);

}  // namespace mirt
