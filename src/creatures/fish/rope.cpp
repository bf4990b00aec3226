/*
 * Lays a rope between two points as a sampled sine wave and puts its end piece on the last sample.
 * The wave is computed along a level line and then rotated towards the target, so bends stay
 * square to the rope.
 */
#include "creatures/fish/rope.h"

#include "engine/render/line_view.h"
#include "engine/render/sprite_view.h"

namespace mirt {
namespace {

constexpr int kLineResolution = 40;
constexpr float kLineWaveCount = 4;
constexpr float kLineWobbleCount = 3;
constexpr float kLineWaveSize = 0.45f;

}  // namespace

void Rope::SetPoints(Vec2 mouth, Vec2 target, float reach, float percent) const {
  const float length = Clamp01(reach) * Distance(mouth, target);
  const float angle = AngleOf(target - mouth);
  const float slack = 1 - percent;
  // Zero at both ends of the motion: percent 0 gives sin(3 pi) and percent 1 gives sin(0). Halfway
  // it is sin(1.5 pi) = -1, a full swing.
  const float wobble = std::sin(slack * kLineWobbleCount * kPi);

  std::vector<Vec2>& points = lineRenderer->points;
  points.resize(kLineResolution);
  for (int i = 0; i < kLineResolution; ++i) {
    const float t = static_cast<float>(i) / kLineResolution;
    const float wave = std::sin(slack * t * kLineWaveCount * 2 * kPi);
    // The factor (1 - t) is largest at the mouth and fades towards the end piece.
    points[i] = mouth + Rotated({length * t, (1 - t) * kLineWaveSize * wobble * wave}, angle);
  }
  end->SetPosition(points.back());
  end->SetRotation(angle);
}

Rope& BuildRope(SceneObject& parent) {
  SceneObject& object = parent.AddChild("Rope");
  object.SetActive(false);
  auto& rope = object.Add<Rope>();
  rope.lineRenderer = object.Add<LineView>(LineStyle{.width = 0.11f, .sprite = "items/Rope"_sprite},
                                           LineView::Space::World);
  rope.end = object.AddChild("End");
  rope.end->Add<SpriteView>("items/RopeEnd"_sprite);
  return rope;
}

}  // namespace mirt
