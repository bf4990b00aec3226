/*
 * Moves a duck along its lane and takes it through its states: hidden, rising, up, then hidden
 * again by timeout or by a hit. Calls start the clips, and the end of a clip completes the rising
 * and the hit. Sliding goes on in every state.
 */
#include "gallery/target.h"

#include "engine/animation/clip_player.h"

namespace mirt::Pelltoss {
namespace {

constexpr float kBobHeight = 0.08f;
constexpr float kBobsPerUnit = 3;
constexpr arcade::Circle kBody{{0.05f, 0.72f}, 0.74f};

}  // namespace

void DovTarget::OnStart() {
  laneY_ = Object().Position().y;
  clips->onComplete.Connect(*this, &DovTarget::OnClipEnd);
}

void DovTarget::Slide(float distance) {
  const float way = std::copysign(1.0f, Object().Scale().x);
  // Facing left, a duck at -12.45 that moves 0.1 reaches -12.55, beyond the edge, and reappears at
  // 12.5.
  float x = Object().Position().x + way * distance;
  if (x * way > kEdge) x = -way * kEdge;
  // The bob depends on x and starts from the stored lane height, so it never adds up from frame to
  // frame.
  Object().SetPosition({x, laneY_ + kBobHeight * std::sin(x * kBobsPerUnit)});
}

void DovTarget::ShowTarget(float duration) {
  if (state_ != State::Hidden) return;
  state_ = State::Rising;
  hideDelay_ = duration;
  clips->Play("TargetShow");
}

void DovTarget::HideTarget() {
  // Takes effect at once, so a duck can't be hit while it goes down.
  state_ = State::Hidden;
  clips->Play("TargetHide");
}

bool DovTarget::HitTarget() {
  if (!IsUp()) return false;
  state_ = State::Hit;
  clips->Play("TargetHit");
  return true;
}

void DovTarget::OnFrame() {
  if (!IsUp()) return;
  // Counts only while the duck is up, so the time to rise is not taken from it.
  hideDelay_ -= FrameSeconds();
  if (hideDelay_ <= 0) HideTarget();
}

void DovTarget::OnClipEnd(std::string_view) {
  if (state_ == State::Rising) state_ = State::Up;
  if (state_ == State::Hit) state_ = State::Hidden;
}

arcade::Circle DovTarget::Body() const {
  // The centre is transformed with the duck and so mirrors with it. The radius uses the y scale,
  // because x is negative for a duck that faces left.
  return {Object().ToWorld().Point(kBody.centre), kBody.radius * Object().Scale().y};
}

}  // namespace mirt::Pelltoss
