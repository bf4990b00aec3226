/*
 * Keeps one height of the map in the middle of the screen by moving the content the other way.
 * Drags set the position directly, while the wheel and a released drag leave a speed that OnFrame
 * wears down.
 */
#include "match3/map/map_camera.h"

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace mirt::match3 {
namespace {

constexpr float kDamping = 10;
// A map that is let go glides faster than the finger went.
constexpr float kFling = kPixelsPerUnit / 30;
constexpr float kWheelPixels = 220;

}  // namespace

void MapCamera::SetPosition(float height) {
  const float half = CanvasSize().y / 2;
  position_ = Clamp(height, half, mapHeight - half);
  content->GetRect().SetAnchoredPosition({0, -position_});
  for (const Part& part : parts) {
    part.object->SetActive(part.top > position_ - half && part.bottom < position_ + half);
  }
}

void MapCamera::OnDrag(const PointerEvent& event) {
  SetPosition(position_ - event.delta.y / CanvasScale());
}

void MapCamera::OnWheel(const PointerEvent& event) {
  // A speed that fades at kDamping a second covers about speed / kDamping, so a wheel delta of 1
  // moves the map some 220 pixels.
  velocity_ += event.delta.y * kWheelPixels * kDamping;
}

void MapCamera::OnFrame() {
  const float seconds = RealFrameSeconds();
  if (!touched_) {
    // Clamped, since a frame longer than 0.1 seconds would otherwise reverse the speed.
    velocity_ *= Clamp01(1 - kDamping * seconds);
    if (std::abs(velocity_) > 1) SetPosition(position_ + velocity_ * seconds);
  } else if (seconds > 0) {
    velocity_ = Lerp(velocity_, (position_ - lastPosition_) / seconds * kFling, 0.5f);
  }
  lastPosition_ = position_;
}

}  // namespace mirt::match3
