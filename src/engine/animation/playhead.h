#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/clip_event.h"

namespace mirt {

// What a playhead has passed: an event, or the clip's end when `event` is empty.
struct ClipNotice {
  std::string_view clip;
  std::string_view event;
};

// The time within one playing clip, for rigs and for clips of scene objects alike.
class Playhead {
 public:
  Playhead() = default;
  Playhead(std::string_view clip, float duration, std::span<const ClipEvent> events, bool loops)
      : clip_(clip), duration_(duration), events_(events), loops_(loops) {}

  // Adds what it passes to `notices`, in order: events, also those on the first and the last
  // instant, and the end of every round.
  void Advance(float seconds, std::vector<ClipNotice>& notices);
  // Jumps, passing nothing.
  void Seek(float seconds);

  std::string_view Clip() const { return clip_; }
  float Time() const { return time_; }
  bool IsFinished() const { return isFinished_; }

  float timeScale = 1;

 private:
  std::string_view clip_;
  float duration_ = 0;
  std::span<const ClipEvent> events_;
  bool loops_ = false;
  bool isFinished_ = false;
  float time_ = 0;
  std::size_t nextEvent_ = 0;
};

}  // namespace mirt
