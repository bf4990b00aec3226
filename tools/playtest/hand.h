#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace mirt::playtest {

class Session;

// A player's finger and keyboard. Each action goes through the real input and takes its frames.
// Pixels are the engine's, from the bottom left.
class Hand {
 public:
  // A press or a drag waits until `pause` seconds have passed since the last one began.
  explicit Hand(Session& session, float pause = 0) : session_(session), pause_(pause) {}

  bool IsReady() const;

  void Tap(Vec2 pixel);
  void TapWorld(Vec2 point);
  // Taps the first object of that name that a press would reach, and tells whether there was one.
  bool TryPress(std::string_view name);
  void Drag(Vec2 from, Vec2 to, float seconds);
  // Through every pixel of the path, with the same time for each stretch.
  void Drag(std::span<const Vec2> path, float seconds);
  void Key(const std::string& name, float heldSeconds = 0);

 private:
  void Down(Vec2 pixel);

  Session& session_;
  float pause_;
  double readyTime_ = 0;
};

}  // namespace mirt::playtest
