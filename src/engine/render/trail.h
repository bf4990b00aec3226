#pragma once

#include <deque>

#include "engine/render/line_view.h"
#include "engine/time/clock.h"

namespace mirt {

// A line that its object leaves behind in the world. The line starts at the object.
class Trail : public LineView {
 public:
  explicit Trail(LineStyle lineStyle = {}, float lifeSeconds = 0.5f)
      : LineView(std::move(lineStyle), Space::World), seconds(lifeSeconds) {}

  // For an object that jumps, which would otherwise draw a line to its new place.
  void Clear();

  float seconds;           // For which a point stays.
  bool isEmitting = true;  // Without it, what is there runs out.
  Clock clock = Clock::Game;

  void OnLateFrame() override;
  void OnDisable() override { Clear(); }

 private:
  struct Mark {
    Vec2 position;
    double time;
  };

  std::deque<Mark> marks_;  // Newest first.
};

}  // namespace mirt
