/*
 * Converts between world units and screen pixels, and sums up the shakes that are running. The
 * camera enabled last serves the free WorldToScreen. The projection leaves ShakeOffset out, so a
 * caller that wants the shake must apply it.
 */
#include "engine/render/camera.h"

#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

constexpr float kDefaultHalfHeight = 5;
// The two axes swing at unlike rates, or a shake would be a straight line.
constexpr float kVerticalRate = 1.31f;

Handle<Camera> mainCamera;

Affine Projection(Vec2 centre, float halfHeight) {
  // On a screen 1000 pixels high, a half height of 5 gives 100 pixels to a unit.
  const float scale = ScreenSize().y / (2 * halfHeight);
  return {{scale, 0}, {0, scale}, ScreenSize() * 0.5f - centre * scale};
}

}  // namespace

Camera* Camera::Main() { return mainCamera; }

void Camera::OnEnable() { mainCamera = this; }

Box Camera::View() const { return {ScreenToWorld({}), ScreenToWorld(ScreenSize())}; }

Affine Camera::WorldToScreen() const { return Projection(Object().Position(), halfHeight); }

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
  // The inverse of Projection, and must change together with it.
  return Object().Position() + (pixel - ScreenSize() * 0.5f) * (2 * halfHeight / ScreenSize().y);
}

void Camera::Shake(const ShakeProfile& profile) {
  // Finished shakes add nothing to the offset; dropping them here keeps the list short.
  std::erase_if(shakes_, [](const RunningShake& shake) {
    return GameTime() >= shake.startTime + shake.profile.seconds;
  });
  Random& random = DecorationRandom();
  shakes_.push_back({profile, GameTime(), {random.Float(0, 2 * kPi), random.Float(0, 2 * kPi)}});
}

Vec2 Camera::ShakeOffset() const {
  Vec2 offset;
  for (const auto& [profile, startTime, phase] : shakes_) {
    const auto age = static_cast<float>(GameTime() - startTime);
    const float left = Clamp01(1 - age / profile.seconds);
    const float angle = 2 * kPi * profile.frequency * age;
    const Vec2 swing{std::sin(angle + phase.x), std::sin(angle * kVerticalRate + phase.y)};
    // Squared, the fade is quick at first: halfway through, a quarter of the strength is left.
    offset += swing * profile.direction * (profile.strength * left * left);
  }
  return offset;
}

Affine WorldToScreen() {
  return mainCamera ? mainCamera->WorldToScreen() : Projection({}, kDefaultHalfHeight);
}

}  // namespace mirt
