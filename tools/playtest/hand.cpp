/*
 * Turns taps, drags and keys into engine input and steps the session after each event, so that the
 * game gets to see a press before its release. Presses and drags all begin in Down, which keeps
 * the pause between them; keys do not wait for it.
 */
#include "playtest/hand.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace mirt::playtest {

bool Hand::IsReady() const { return RealTime() >= readyTime_; }

void Hand::Down(Vec2 pixel) {
  while (!IsReady()) session_.Step();
  // Counted from the start of this press, so a long drag may use up the whole pause.
  readyTime_ = RealTime() + pause_;
  input::PointerDown(pixel);
  session_.Step();
}

void Hand::Tap(Vec2 pixel) {
  Down(pixel);
  input::PointerUp(pixel);
  session_.Step();
}

void Hand::TapWorld(Vec2 point) { Tap(WorldToScreen().Point(point)); }

bool Hand::TryPress(std::string_view name) {
  const auto pixel = PressPoint(name);
  if (pixel) Tap(*pixel);
  return pixel.has_value();
}

void Hand::Drag(Vec2 from, Vec2 to, float seconds) {
  const Vec2 path[] = {from, to};
  Drag(path, seconds);
}

void Hand::Drag(std::span<const Vec2> path, float seconds) {
  // The path needs at least one point. With just one, the loop and its division by zero stretches
  // are skipped, and this is a tap.
  Down(path.front());
  for (std::size_t i = 1; i < path.size(); ++i) {
    // Three points and 1 second give 0.5 seconds for each of two stretches. At least one frame is
    // taken, so every point is reached even when the time is 0.
    const int frames =
        std::max(1, session_.FramesIn(seconds / static_cast<float>(path.size() - 1)));
    for (int frame = 1; frame <= frames; ++frame) {
      input::PointerMove(
          Lerp(path[i - 1], path[i], static_cast<float>(frame) / static_cast<float>(frames)));
      session_.Step();
    }
  }
  input::PointerUp(path.back());
  session_.Step();
}

void Hand::Key(const std::string& name, float heldSeconds) {
  input::KeyDown(name);
  // Even a key held for 0 seconds stays down for a frame.
  session_.Step(std::max(1, session_.FramesIn(heldSeconds)));
  input::KeyUp(name);
  session_.Step();
}

}  // namespace mirt::playtest
