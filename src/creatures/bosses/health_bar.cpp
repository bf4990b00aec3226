/*
 * Draws a health bar from six stacked stripes. `Show` sets the new share at once and lets
 * `lagShare_` drift after it, and `OnLateFrame` turns both shares into stripe lengths, picks the
 * colour and places the bar. The outline, rim and track keep their full length.
 */
#include "creatures/bosses/health_bar.h"

#include "core/resources/sorting_layers.h"
#include "core/state/cs_tank.h"
#include "engine/render/line_view.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

constexpr float kLength = 1.9f;
constexpr float kFillWidth = 0.17f;
constexpr float kTopMargin = 0.3f;
constexpr float kLagSeconds = 0.25f;
constexpr float kDrainSeconds = 0.3f;

constexpr Color kOutline = Color::Rgb(0x1a1038);
constexpr Color kRim = Color::Rgb(0xf6ecd2);
constexpr Color kTrack = Color::Rgb(0x3a2458);
constexpr Color kLag = Color::Rgb(0xfff6dc);
constexpr Color kGloss = kWhite.WithAlpha(0.45f);
constexpr Color kFull = Color::Rgb(0x5fd648);
constexpr Color kHalf = Color::Rgb(0xffc22e);
constexpr Color kEmpty = Color::Rgb(0xf5303c);

// The cast avoids integer division, which would turn 60 of 100 into 0. Health below zero gives an
// empty bar, and health above the maximum a full one.
float ShareOf(int health, int healthMax) { return Clamp01(static_cast<float>(health) / healthMax); }

Color FillColor(float share) {
  // Two ramps that meet in `kHalf` at 0.5. A share of 0.75 lies midway between `kHalf` and
  // `kFull`, 0.25 midway between `kEmpty` and `kHalf`.
  return share > 0.5f ? Lerp(kHalf, kFull, share * 2 - 1) : Lerp(kEmpty, kHalf, share * 2);
}

void Fill(LineView& stripe, float share) {
  // Only the right end moves: at a share of 0.5 it stands at -0.95 + 0.95 = 0.
  stripe.points.back().x = stripe.points.front().x + kLength * share;
}

}  // namespace

HealthBar::HealthBar(float height, int healthMax, int health)
    : height_(height),
      healthMax_(healthMax),
      share_(ShareOf(health, healthMax)),
      lagShare_(share_) {}

void HealthBar::OnAttach() {
  // The order is the stacking order, as `AddStripe` takes the depth from the sibling index. The
  // pale lag has to come before the fill, which hides all of it but the lost part.
  AddStripe(0.34f, kOutline);
  AddStripe(0.27f, kRim);
  AddStripe(0.2f, kTrack);
  lag_ = AddStripe(kFillWidth, kLag);
  fill_ = AddStripe(kFillWidth, kFull);
  gloss_ = AddStripe(0.05f, kGloss, 0.035f);
}

LineView& HealthBar::AddStripe(float width, Color color, float y) {
  SceneObject& object = Object().AddChild("Stripe");
  LineView& stripe = object.Add<LineView>(LineStyle{.width = width});
  stripe.points = {{-kLength / 2, y}, {kLength / 2, y}};
  stripe.color = color;
  stripe.sorting = {SortingLayer::Items};
  object.SetLocalDepth(static_cast<float>(object.SiblingIndex()));
  return stripe;
}

void HealthBar::Show(int health) {
  share_ = ShareOf(health, healthMax_);
  // Otherwise two tweens would write `lagShare_` together. After a quick second hit the lag goes
  // on from where it stands.
  drain_.Cancel();
  drain_ = tween::Field(*this, lagShare_, share_, kDrainSeconds).Delay(kLagSeconds);
}

void HealthBar::OnLateFrame() {
  Fill(*lag_, lagShare_);
  Fill(*fill_, share_);
  Fill(*gloss_, share_);
  fill_->color = FillColor(share_);

  // A boss may swim so high that the bar would leave the screen.
  const SceneObject& owner = *Object().Parent();
  // Divided by the scale because the local position is in the owner's units: 0.9 of room over a
  // boss at scale 0.5 allows 1.8.
  const float room = (CS::Y_END_GAME - kTopMargin - owner.Position().y) / owner.Scale().y;
  Object().SetLocalPosition({0, Clamp(room, 0.0f, height_)});
}

HealthBar& BuildHealthBar(SceneObject& owner, float height, int healthMax, int health) {
  return owner.AddChild("HealthBar").Add<HealthBar>(height, healthMax, health);
}

}  // namespace mirt
