#pragma once

#include "engine/scene/component.h"

namespace mirt::match3 {

class LevelManager;

// On a board whose pieces fall more than one way, sends a ripple along the flow now and then.
class DirectionHints : public Component {
 public:
  explicit DirectionHints(const LevelManager& manager) : manager_(manager) {}

 private:
  void OnStart() override { StartRoutine(Run()); }
  Routine Run();
  bool IsIdle() const;
  void Nudge(int orderInSequence) const;

  const LevelManager& manager_;
};

}  // namespace mirt::match3
