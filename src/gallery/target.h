#pragma once

#include "arcade/trigger.h"
#include "engine/scene/scene_object.h"

namespace mirt {
class ClipPlayer;
}

namespace mirt::Pelltoss {

// A duck that slides along its lane, the way it faces, and can be hit only while it is up.
class DovTarget : public Component {
 public:
  // The lanes wrap around here, beyond the widest screen.
  static constexpr float kEdge = 12.5f;

  void Slide(float distance);
  void ShowTarget(float duration);
  void HideTarget();
  // Whether the hit counts.
  bool HitTarget();

  bool IsUp() const { return state_ == State::Up; }
  arcade::Circle Body() const;

  Handle<ClipPlayer> clips;

 private:
  enum class State { Hidden, Rising, Up, Hit };

  void OnStart() override;
  void OnFrame() override;
  void OnClipEnd(std::string_view clip);

  State state_ = State::Hidden;
  float hideDelay_ = 0;
  float laneY_ = 0;
};

}  // namespace mirt::Pelltoss
