#pragma once

#include <vector>

#include "arcade/trigger.h"
#include "engine/scene/component.h"

namespace mirt::Pelltoss {

class DovGameController;

// Stays where it was aimed for a moment, and hits the targets that it touches.
class DovShot : public Component {
 public:
  explicit DovShot(DovGameController& controller);

 private:
  void OnPhysicsStep() override;

  Handle<DovGameController> controller_;
  std::vector<arcade::Trigger> triggers_;  // One for each target.
  float age_ = 0;
};

}  // namespace mirt::Pelltoss
