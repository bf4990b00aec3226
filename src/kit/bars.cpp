/*
 * Builds and drives two displays, a progress bar and a row of stars. The builders create the
 * pictures first and then attach the component that controls them, already set to empty. A bar
 * resizes its fill inside the groove, while the stars switch on a lit picture over each socket.
 */
#include "kit/bars.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/place.h"
#include "kit/basics.h"
#include "kit/tone_art.h"

namespace mirt::kit {
namespace {

constexpr float kGrooveRim = 5;
constexpr float kStarPopScale = 1.8f;
constexpr float kStarPopSeconds = 0.35f;

}  // namespace

void Bar::SetFraction(float fraction) {
  // Values above 1 fill the bar, and negative ones or NaN empty it, as neither compares greater
  // than zero.
  fraction_ = fraction > 0 ? std::min(fraction, 1.0f) : 0;
  // The least progress shows as a whole bead, so the round ends are never squeezed.
  const Vec2 room = Object().GetRect().Size() - Vec2(2 * kGrooveRim);
  // The width runs from the height of the room to its full length: a groove of 400 by 48 leaves
  // 390 by 38, and half progress is 214 wide. At zero a bead would remain, so the fill is switched
  // off.
  fill_->Object().GetRect().SetSize({Lerp(room.y, room.x, fraction_), room.y});
  fill_->SetEnabled(fraction_ > 0);
}

void Bar::SetProgress(int value, int goal) {
  // A goal of zero or less gives an empty bar instead of a division by zero. The label is not
  // capped: 12 of 10 fills the bar and reads 12/10.
  SetFraction(goal > 0 ? static_cast<float>(value) / static_cast<float>(goal) : 0);
  label_->SetText(std::to_string(value) + "/" + std::to_string(goal));
}

void Bar::SetTone(Tone tone) { fill_->SetSprite(ArtOf(tone).pill); }

Bar& ProgressBar(SceneObject& parent, std::string name, const Placement& place, Tone tone) {
  SceneObject& groove =
      Plate(parent, std::move(name), OrSized(place, {400, 48}), "kit/Groove"_sprite).Object();
  // The pivot on the left edge makes the fill grow to the right.
  auto& fill = Plate(groove, "Fill", ui::Left(kGrooveRim).Pivoted(0, 0.5f), ArtOf(tone).pill);
  // Text follows the height of the groove: 48 gives 30.72, within the limits.
  const float size = Clamp(groove.GetRect().Size().y * 0.64f, 28.0f, kNumberText.size);
  Text& label = Label(groove, "Text", ui::Inset(12, -16, 12, -16), {}, kNumberText.Sized(size));
  auto& bar = groove.Add<Bar>(fill, label);
  bar.SetFraction(0);
  return bar;
}

void Stars::SetLit(int count) {
  lit_ = Clamp(count, 0, Object().ChildCount());
  for (int i = 0; i < Object().ChildCount(); ++i) Object().Child(i).Child(0).SetActive(i < lit_);
}

void Stars::LightNext() {
  if (lit_ == Object().ChildCount()) return;
  // Picked before `SetLit` moves `lit_` on: with one star lit, this is child 1, the second. Once
  // all are lit, the check above leaves nothing to do.
  SceneObject& star = Object().Child(lit_).Child(0);
  SetLit(lit_ + 1);
  star.SetScale(kStarPopScale);
  tween::Scale(star, 1, kStarPopSeconds).Curve(Ease::OutBack).InRealTime();
}

Stars& StarRow(SceneObject& parent, std::string name, const Placement& place, int count) {
  SceneObject& row = Row(parent, std::move(name), OrSized(place, {0, 96}), 0);
  const float side = row.GetRect().Size().y;
  // A row without a width gets one square for each star: three at a height of 96 make 288.
  if (row.GetRect().Size().x == 0) row.GetRect().SetSize({side * static_cast<float>(count), side});
  for (int i = 1; i <= count; ++i) {
    auto& socket = Picture(row, "Star" + std::to_string(i), ui::Centre().Sized(side, side),
                           "icons/StarEmpty"_sprite);
    Picture(socket.Object(), "Lit", ui::Fill(), "icons/Star"_sprite);
  }
  auto& stars = row.Add<Stars>();
  // Needs the sockets in place, since the count is clamped to the number of children.
  stars.SetLit(0);
  return stars;
}

}  // namespace mirt::kit
