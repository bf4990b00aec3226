/*
 * Gives pressable pieces their press area and their feedback. AddFace makes an outer object for
 * the finger and an inner face. AddFeedback scales the face alone, so the press area keeps its
 * size during the dip.
 */
#include "kit/pressable.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/place.h"
#include "kit/buttons.h"

namespace mirt::kit {
namespace {

constexpr float kDeepestDip = 0.9f;
// A large card shrinks by no more pixels than this, or it would lurch.
constexpr float kMostDipPixels = 22;
constexpr float kSpringSeconds = 0.22f;

class Dip : public Component {
 public:
  void Sink() {
    spring_.Cancel();
    const Vec2 size = Object().GetRect().Size();
    // A longer side of 400 gives 1 - 22 / 400 = 0.945; one of 100 would give 0.78 and is held at
    // 0.9. The 1.0 avoids a division by zero.
    Object().SetScale(std::max(kDeepestDip, 1 - kMostDipPixels / std::max({size.x, size.y, 1.0f})));
  }

  void Rise() {
    spring_ = tween::Scale(Object(), 1, kSpringSeconds).Curve(Ease::OutBack).InRealTime();
  }

 private:
  Tween spring_;
};

}  // namespace

Signal<>& Pressed() {
  static Signal<> signal;
  return signal;
}

SceneObject& AddFace(SceneObject& parent, std::string name, const Placement& place) {
  SceneObject& object = parent.AddChild(std::move(name), place);
  Vec2 slack;
  for (const int axis : {0, 1}) {
    // A stretched axis takes its length from the parent, so its size is no measure here.
    if (place.anchorMin[axis] != place.anchorMax[axis]) continue;
    slack[axis] = std::max(kSmallestPress - place.size[axis], 0.0f);
  }
  // A place 60 wide gets 28 of slack: the object becomes 88 wide and the face, 28 narrower, stays
  // 60.
  object.GetRect().SetSize(object.GetRect().Size() + slack);
  return object.AddChild("Face", ui::Fill().Sized(-slack.x, -slack.y));
}

void AddFeedback(ui::Button& button, SceneObject& face) {
  auto& dip = face.Add<Dip>();
  button.wentDown.Connect(dip, &Dip::Sink);
  button.wentUp.Connect(dip, &Dip::Rise);
  button.pressed.Connect([] { Pressed().Emit(); });
}

}  // namespace mirt::kit
