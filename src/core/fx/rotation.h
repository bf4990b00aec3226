#pragma once

#include "engine/scene/component.h"

namespace mirt {

// Swings its object to either side of the angle that it starts at, easing in after each turn.
class PendulumRotation : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  float rotationAngle = 10;
  float rotationSpeed = 1;
  float easeInDuration = 1;

 private:
  float initialRotation_ = 0;
  float targetAngle_ = 0;
  float timer_ = 0;
};

// Spins its object without end, once told to.
class RotateObject : public Component {
 public:
  explicit RotateObject(float degreesPerSecond = 180) : rotationSpeed(degreesPerSecond) {}

  void StartRotating() { StartRoutine(Spin()); }

  float rotationSpeed;

 private:
  Routine Spin();
};

}  // namespace mirt
