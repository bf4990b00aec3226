/*
 * Turns objects in two ways: a swing that heads for one side until it is near and then for the
 * other, and an endless spin.
 */
#include "core/fx/rotation.h"

#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

constexpr float kTurningDistance = 1;  // Degrees.

}  // namespace

void PendulumRotation::OnStart() {
  initialRotation_ = Object().Rotation();
  targetAngle_ = rotationAngle;
}

void PendulumRotation::OnFrame() {
  const float target = initialRotation_ + targetAngle_;
  const float t = Clamp01(timer_ / easeInDuration);
  // The smooth step rises from 0 to 1, with 0.5 at t = 0.5, so each swing starts gently. The clamp
  // keeps a long frame from overshooting the target.
  const float share = Clamp01(rotationSpeed * t * t * (3 - 2 * t) * FrameSeconds());
  Object().SetRotation(Object().Rotation() + AngleBetween(Object().Rotation(), target) * share);
  timer_ += FrameSeconds();

  // Each frame covers only a share of what is left, so the exact angle might never be reached;
  // within 1 degree counts as there.
  if (std::abs(AngleBetween(Object().Rotation(), target)) < kTurningDistance) {
    timer_ = 0;
    targetAngle_ = targetAngle_ == rotationAngle ? -rotationAngle : rotationAngle;
  }
}

Routine RotateObject::Spin() {
  for (;;) {
    Object().SetRotation(std::fmod(Object().Rotation() + rotationSpeed * FrameSeconds(), 360.0f));
    co_await NextFrame();
  }
}

}  // namespace mirt
