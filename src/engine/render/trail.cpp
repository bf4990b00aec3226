/*
 * Records the object's position late in each frame and rebuilds the line's points from the marks
 * still young enough.
 */
#include "engine/render/trail.h"

#include "engine/scene/scene_object.h"

namespace mirt {

void Trail::Clear() {
  marks_.clear();
  points.clear();
}

void Trail::OnLateFrame() {
  const double now = Now(clock);
  const Vec2 here = Object().Position();
  // While the clock stands still, no second mark is added.
  const bool isNews = marks_.empty() || marks_.front().time < now;
  if (isEmitting && isNews) marks_.push_front({here, now});
  while (!marks_.empty() && marks_.back().time < now - seconds) marks_.pop_back();

  points.clear();
  for (const Mark& mark : marks_) points.push_back(mark.position);
}

}  // namespace mirt
