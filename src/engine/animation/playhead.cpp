/*
 * Moves a clip's time on and notes each event and round end it passes; one long step can pass
 * several rounds.
 */
#include "engine/animation/playhead.h"

#include "engine/base/math.h"

namespace mirt {

void Playhead::Advance(float seconds, std::vector<ClipNotice>& notices) {
  if (isFinished_ || duration_ <= 0 || seconds * timeScale <= 0) return;
  time_ += seconds * timeScale;
  while (true) {
    for (; nextEvent_ < events_.size() && events_[nextEvent_].seconds <= time_; ++nextEvent_) {
      notices.push_back({clip_, events_[nextEvent_].name});
    }
    if (time_ < duration_) return;
    notices.push_back({clip_, {}});
    if (!loops_) break;
    // With a duration of 1, a step from 0.9 to 1.2 ends the round and goes on at 0.2.
    time_ -= duration_;
    nextEvent_ = 0;
  }
  time_ = duration_;
  isFinished_ = true;
}

void Playhead::Seek(float seconds) {
  if (duration_ <= 0) return;
  seconds = seconds > 0 ? seconds : 0;
  time_ = loops_ ? std::fmod(seconds, duration_) : std::fmin(seconds, duration_);
  isFinished_ = time_ >= duration_;
  nextEvent_ = 0;
  // An event on the first instant is still ahead here, so `Advance` will report it.
  if (time_ == 0) return;
  while (nextEvent_ < events_.size() && events_[nextEvent_].seconds <= time_) ++nextEvent_;
}

}  // namespace mirt
