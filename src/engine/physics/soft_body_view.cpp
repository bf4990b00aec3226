/*
 * Draws a sprite as a grid of small cells whose corners are moved, so that the picture bends with
 * the outline. `Draw` sends each corner through `Deformed`, which scales it by the ring's reach in
 * its direction or, without a body, squashes it on a sine wave. The texture coordinates stay as
 * they were.
 */
#include "engine/physics/soft_body_view.h"

#include <array>

#include "engine/assets/sprite_data.h"
#include "engine/base/random.h"
#include "engine/physics/soft_body.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

constexpr int kCells = 12;  // Along each side of the picture.
constexpr int kSide = kCells + 1;
constexpr float kWobbleSize = 0.05f;
constexpr double kWobblesPerSecond = 0.9;

constexpr auto kIndices = [] {
  std::array<std::uint16_t, kCells * kCells * 6> indices{};
  auto next = indices.begin();
  for (int cell = 0; cell < kCells * kCells; ++cell) {
    // There is one more corner than cells in a row: cell 13, the second of the second row, starts
    // at corner 14.
    const int corner = cell / kCells * kSide + cell % kCells;
    for (const int step : {0, 1, kSide, 1, kSide + 1, kSide}) *next++ = corner + step;
  }
  return indices;
}();

}  // namespace

SoftBodyView::SoftBodyView(Sprite sprite, Handle<SoftBody> body, Sorting order)
    : sprite_(FindSprite(sprite)), body_(body), wobblePhase_(DecorationRandom().Fraction()) {
  sorting = order;
}

void SoftBodyView::Draw(Painter& painter) const {
  if (!sprite_) return;
  std::array<MeshVertex, kSide * kSide> vertices;
  for (int i = 0; i < kSide * kSide; ++i) {
    // The division of the two integers is meant to round down, as it gives the row: corner 14 lies
    // at (1, 1) / 12.
    const Vec2 fraction = Vec2(i % kSide, i / kSide) / float{kCells};
    vertices[i] = {Deformed(sprite_->box.At(fraction)), sprite_->uv.At(fraction)};
  }
  painter.DrawMesh(sprite_, vertices, kIndices);
}

Box SoftBodyView::Bounds() const {
  if (!sprite_) return {};
  // No point of the ring goes beyond `kMostReach`, so the box need not follow the ring's movement.
  return {sprite_->box.min * SpringRing::kMostReach, sprite_->box.max * SpringRing::kMostReach};
}

Vec2 SoftBodyView::Deformed(Vec2 point) const {
  if (body_) {
    // The ring's spokes keep their directions in the world while the object turns, hence the
    // lookup by the world direction.
    return point * body_->Ring().Reach(Object().ToWorld().Vector(point), PhysicsStepFraction());
  }
  // Whole turns are dropped while still in double, since a float would lose the fraction as the
  // time grows.
  const auto turns = static_cast<float>(std::fmod(RealTime() * kWobblesPerSecond, 1));
  const float squash = kWobbleSize * std::sin(2 * kPi * (turns + wobblePhase_));
  // Around its foot, so that it seems to sit on something.
  const Vec2 foot{0, sprite_->box.min.y};
  return foot + (point - foot) * Vec2{1 + squash, 1 - squash};
}

}  // namespace mirt
