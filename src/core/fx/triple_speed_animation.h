#pragma once

#include "engine/animation/clip_player.h"
#include "engine/input/pointer.h"

namespace mirt {

// Hurries a banner along once its object is touched, until it is shown again.
class TripleSpeedAnimation : public Component, public PointerReceiver {
 public:
  explicit TripleSpeedAnimation(ClipPlayer& banner) : banner_(banner) {}

 private:
  static constexpr float kHurriedSpeed = 4;

  void OnEnable() override { banner_->timeScale = 1; }
  void OnPointerDown(const PointerEvent&) override { banner_->timeScale = kHurriedSpeed; }

  Handle<ClipPlayer> banner_;
};

}  // namespace mirt
