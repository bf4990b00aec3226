#pragma once

// The level's goals, as the HUD and the popups show them.

#include <string>

#include "engine/scene/rect.h"

namespace mirt::match3 {

enum class TargetUse {
  Preview,    // What the level asks for.
  Play,       // What is left. Collected things fly here.
  Remaining,  // Only the goals that are not reached.
  Result,     // Each with a tick or what was missing.
};

// Fills the place with the goals of the level that is loaded.
SceneObject& AddTargetGroup(SceneObject& parent, const Placement& place, TargetUse use);

// The side of each goal's cell when there are that many.
float TargetCellSize(int count);

// What to do for the first goal, and what was wrong with the first one that is not reached.
std::string TargetDescription();
std::string FailedDescription();

}  // namespace mirt::match3
