/*
 * Moves a clipped content object by a single offset along one axis. In each frame one thing drives
 * it: the grip of a drag, else the goal of a glide, else the remaining speed. During a drag OnDrag
 * sets the offset while OnFrame only estimates the speed, which Coast uses up after the release.
 * Starting a drag drops the goal, and setting a goal clears the speed.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "engine/ui/group.h"
#include "engine/ui/local_point.h"

namespace mirt::ui {
namespace {

// Rates of exponential approach, for each second.
constexpr float kFriction = 2.5f;
constexpr float kBraking = 30;  // Beyond an end.
constexpr float kGlide = 10;
constexpr float kSpeedSmoothing = 25;

constexpr float kRestingSpeed = 8;
constexpr float kArrived = 0.5f;
constexpr float kWheelNotch = 140;
// However far the finger goes beyond an end, the content follows less than this.
constexpr float kMostOverscroll = 220;

// The share of the remaining way to cover in this time. Two short frames cover as much as one of
// their joint length, so motion doesn't depend on the frame rate.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

// An excess of 220 shows as 110; larger ones near 220 but never reach it.
float Softened(float excess) { return excess / (1 + std::abs(excess) / kMostOverscroll); }

}  // namespace

void ScrollView::OnAttach() {
  Object().GetRect();
  Object().Add<Clip>();
  const Placement fromTop{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
  const Placement fromLeft{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}};
  content_ = Object().AddChild("Content", axis_ == Axis::Vertical ? fromTop : fromLeft);
}

float ScrollView::ViewLength() const { return Object().GetRect().Size()[static_cast<int>(axis_)]; }

float ScrollView::MaxOffset() const {
  return std::max(content_->GetRect().Size()[static_cast<int>(axis_)] - ViewLength(), 0.0f);
}

void ScrollView::UpdateLayout() {
  auto* layout = content_->Get<Layout>();
  if (layout && layout->IsEnabled()) layout->Apply();
}

void ScrollView::JumpTo(float offset) {
  GlideTo(offset);
  MoveTo(*std::exchange(goal_, std::nullopt));
}

void ScrollView::GlideTo(float offset) {
  // MaxOffset reads the content's size, which is out of date if children have just come or gone.
  UpdateLayout();
  goal_ = Clamp(offset, 0.0f, MaxOffset());
  speed_ = 0;
}

void ScrollView::OnFrame() {
  const float seconds = RealFrameSeconds();
  if (seconds <= 0) return;
  if (grip_) {
    const float moved = offset_ - std::exchange(lastOffset_, offset_);
    speed_ = Lerp(speed_, moved / seconds, Approach(kSpeedSmoothing, seconds));
  } else if (goal_) {
    MoveTo(Lerp(offset_, *goal_, Approach(kGlide, seconds)));
    // An exponential approach never quite arrives, so the last half pixel is taken in one step.
    if (std::abs(*goal_ - offset_) < kArrived) MoveTo(*std::exchange(goal_, std::nullopt));
  } else {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  const float excess = offset_ - Clamp(offset_, 0.0f, MaxOffset());
  if (speed_ == 0 && excess == 0) return;
  speed_ *= 1 - Approach(excess == 0 ? kFriction : kBraking, seconds);
  if (std::abs(speed_) < kRestingSpeed) speed_ = 0;
  // A small excess is removed whole, which lets the offset land exactly on the end and the
  // coasting stop.
  const float pull = std::abs(excess) < kArrived ? excess : excess * Approach(kGlide, seconds);
  MoveTo(offset_ - pull + speed_ * seconds);
}

void ScrollView::MoveTo(float offset) {
  offset_ = offset;
  content_->GetRect().SetAnchoredPosition(axis_ == Axis::Vertical ? Vec2{0, offset}
                                                                  : Vec2{-offset, 0});
}

float ScrollView::Along(Vec2 pixel) const {
  const Vec2 point = LocalPoint(Object(), pixel);
  return axis_ == Axis::Vertical ? point.y : -point.x;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  // Gripping where the pointer was before this movement keeps the movement from being lost.
  grip_ = offset_ - Along(event.position - event.delta);
  goal_.reset();
  lastOffset_ = offset_;
  speed_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!grip_) return;
  const float wanted = *grip_ + Along(event.position);
  const float inside = Clamp(wanted, 0.0f, MaxOffset());
  MoveTo(inside + Softened(wanted - inside));
}

void ScrollView::OnDragEnd(const PointerEvent&) { grip_.reset(); }

void ScrollView::OnWheel(const PointerEvent& event) {
  // Counting from a pending goal lets quick notches add up: a second one during a glide to 140
  // aims for 280.
  GlideTo(goal_.value_or(offset_) + (event.delta.x - event.delta.y) * kWheelNotch);
}

void ScrollView::OnDisable() {
  grip_.reset();
  speed_ = 0;
}

}  // namespace mirt::ui
