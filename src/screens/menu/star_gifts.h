#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace mirt {

class BarMoneyYellow;

namespace kit {
class Bar;
}
namespace ui {
class Image;
}

// A stage's stars, and the three gifts that they earn.
class StarGifts : public Component {
 public:
  static constexpr int kPartStars = 9;
  static constexpr int kMaxStars = 27;

  struct Gift {
    Handle<SceneObject> button;
    Handle<ui::Image> image;
    Handle<SceneObject> glow;
  };

  // From 0.
  void ShowStage(int stage);
  void ActionButtonGift(int index);

  Handle<kit::Bar> sliderTotalStars;
  std::array<Gift, 3> gifts;
  Handle<BarMoneyYellow> barMoneyYellow;

 private:
  bool IsEarned(int index) const { return totalStars_ >= (index + 1) * kPartStars; }
  Routine FlyToBar(Handle<SceneObject> reward);

  int stage_ = 0;
  int totalStars_ = 0;
};

// 900 x 56.
StarGifts& BuildStarGifts(SceneObject& parent, const Placement& place);
// The diamonds that leap out of a gift. It has a `ui::Group`.
SceneObject& BuildRewardForStars(SceneObject& parent, int quantity);

}  // namespace mirt
