#pragma once

#include <vector>

#include "engine/base/affine.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace mirt {

struct ShakeProfile {
  float strength = 0.1f;  // World units at the start; it dies away.
  float seconds = 0.4f;
  float frequency = 18;  // Swings a second.
  Vec2 direction{1, 1};  // How much of the strength each axis gets.
};

// An orthographic view of the world around its object's position, y up.
class Camera : public Component {
 public:
  // The one that was enabled last, which the screen shows. None in a scene without a camera.
  static Camera* Main();

  Box View() const;
  Affine WorldToScreen() const;
  Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen().Point(point); }
  Vec2 ScreenToWorld(Vec2 pixel) const;

  // Shakes add up. They move only the picture, never a position that the rules read.
  void Shake(const ShakeProfile& profile);
  Vec2 ShakeOffset() const;

  float halfHeight = 5;
  Color background = kBlack;

 private:
  struct RunningShake {
    ShakeProfile profile;
    double startTime;
    Vec2 phase;
  };

  void OnEnable() override;

  std::vector<RunningShake> shakes_;
};

// Through the main camera; without one, through a default camera on the origin.
Affine WorldToScreen();

}  // namespace mirt
