/*
 * Draws a forked bolt as jagged ribbons whose points lie in a space of the bolt's own. `Strike`
 * sets the ends and the time; `OnLateFrame` follows the ends, counts down and has `Reshape` roll
 * new branches at short intervals; `Draw` maps the points to pixels through `BoltToPixels`. Ends
 * that move therefore carry the present shape along without a new one.
 */
#include "engine/render/lightning_bolt.h"

#include "engine/base/random.h"
#include "engine/render/line_view.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

constexpr float kShapeSeconds = 0.06f;
constexpr float kFadeSeconds = 0.12f;
constexpr float kDimmestFlicker = 0.7f;
constexpr float kKinkPixels = 34;  // Stretches are halved until they are about this long.
constexpr int kMostHalvings = 6;
constexpr float kGlowWidth = 7;  // Times the core's.
constexpr float kForkWidth = 0.6f;

// Halves every stretch again and again, pushing each new middle aside.
std::vector<Vec2> Jagged(Vec2 from, Vec2 to, int halvings, float jaggedness) {
  std::vector<Vec2> points{from, to};
  for (int round = 0; round < halvings; ++round) {
    // Goes from the back, so that an insertion does not shift the stretches still to be halved.
    // Two points become 3, then 5, then 9.
    for (std::size_t i = points.size() - 1; i > 0; --i) {
      const Vec2 stretch = points[i] - points[i - 1];
      // The finer kinks are the sharper, or a long bolt would be a wandering curve.
      const float reach = jaggedness * (1 + 0.5f * static_cast<float>(round));
      // The perpendicular is as long as the stretch, so a stretch of 0.5 with a reach of 0.14 is
      // pushed aside by at most 0.07.
      const Vec2 aside = Vec2(-stretch.y, stretch.x) * DecorationRandom().Float(-reach, reach);
      points.insert(points.begin() + static_cast<std::ptrdiff_t>(i),
                    points[i - 1] + stretch * 0.5f + aside);
    }
  }
  return points;
}

void Follow(LightningBolt::End& end) {
  // Once the object is gone, the end stays at its last position.
  if (end.object) end.position = end.object->Position();
}

}  // namespace

LightningBolt::End::End(SceneObject& target) : position(target.Position()), object(target) {}

void LightningBolt::Strike(End from, End to, float seconds) {
  from_ = from;
  to_ = to;
  secondsLeft_ = seconds;
  Reshape();
}

void LightningBolt::OnLateFrame() {
  if (!IsStriking()) return;
  Follow(from_);
  Follow(to_);
  secondsLeft_ -= FrameSeconds(clock);
  untilReshape_ -= FrameSeconds(clock);
  if (untilReshape_ <= 0) Reshape();
}

void LightningBolt::Reshape() {
  Random& random = DecorationRandom();
  untilReshape_ = kShapeSeconds;
  flicker_ = random.Float(kDimmestFlicker, 1);

  const float kinks = std::fmax(1.0f, Length(BoltToPixels().xAxis) / kKinkPixels);
  // A bolt of 340 pixels has 10 kinks, whose logarithm of 3.3 rounds up to 4 halvings. The lower
  // limit of 2 keeps the forks' `halvings - 2` from going below zero.
  const int halvings = Clamp(CeilToInt(std::log2(kinks)), 2, kMostHalvings);
  branches_ = {{Jagged({0, 0}, {1, 0}, halvings, jaggedness)}};
  for (int i = 0; i < forks; ++i) {
    // A copy, since `push_back` may move the branches.
    const Vec2 root = random.Pick(branches_[0].points);
    const float side = random.Chance(0.5f) ? 1 : -1;
    const Vec2 heading = Direction(side * random.Float(20, 45));
    const Vec2 tip = root + heading * random.Float(0.1f, 0.25f);
    branches_.push_back({Jagged(root, tip, halvings - 2, jaggedness * 1.5f), true});
  }
}

Affine LightningBolt::BoltToPixels() const {
  const Vec2 span = to_.position - from_.position;
  // The second axis is the span turned by a quarter and just as long, so kinks keep their
  // proportions at any length.
  return WorldToPixels(Object()) * Affine{span, {-span.y, span.x}, from_.position};
}

std::vector<RibbonPoint> LightningBolt::Ribbon(const Branch& branch, const Affine& toPixels,
                                               float thickness, Color tint) const {
  const Color shade = tint.WithAlpha(tint.a * flicker_ * Clamp01(secondsLeft_ / kFadeSeconds));
  std::vector<RibbonPoint> ribbon;
  for (const Vec2& point : branch.points) {
    // `t` stays below 1: the last of 5 points has 0.8, so a fork's tip keeps 0.12 of the
    // thickness.
    const float t = static_cast<float>(ribbon.size()) / static_cast<float>(branch.points.size());
    const float taper = branch.isFork ? kForkWidth * (1 - t) : 1;
    ribbon.push_back({toPixels.Point(point), thickness * taper, shade});
  }
  return ribbon;
}

void LightningBolt::Draw(Painter& painter) const {
  if (!IsStriking()) return;
  const Affine toPixels = BoltToPixels();
  for (const Branch& branch : branches_) {
    DrawRibbon(painter, Ribbon(branch, toPixels, width * kGlowWidth, glow.WithAlpha(glow.a * 0.7f)),
               {.softness = 1});
  }
  // All glows are down before any core, or a fork's glow could cover the main bolt's core.
  painter.SetBlend(Blend::Add);
  for (const Branch& branch : branches_) {
    DrawRibbon(painter, Ribbon(branch, toPixels, width, kWhite), {.softness = 0.4f});
  }
}

Box LightningBolt::Bounds() const {
  if (!IsStriking()) return {};
  // Kinks and forks stray beyond the span, as a fork may even start at the target.
  constexpr Box kReach{{-0.5f, -0.75f}, {1.5f, 0.75f}};
  return BoltToPixels().Bounds(kReach);
}

}  // namespace mirt
