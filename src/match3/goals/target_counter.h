#pragma once

#include "engine/assets/asset_name.h"
#include "engine/base/handle.h"
#include "match3/level/targets.h"

namespace mirt {
class SceneObject;
}

namespace mirt::match3 {

class FieldBoard;

// A goal while its level is played.
struct TargetCounter {
  // The number for the screen: what is left, but for jelly the cells that are covered.
  int GetCount() const;
  bool IsTotalTargetReached() const { return count < 1; }
  bool IsTargetReachedSublevel(const FieldBoard& board) const;
  // What is still to be taken from the boards.
  int Wanted() const { return count - inFlight; }
  // For a goal that is counted on the boards.
  int CountOn(const FieldBoard& board) const;

  TargetObject target;
  Sprite extraObject;  // Its picture.
  int count = 0;       // What is left, with what is still flying to the goal.
  int inFlight = 0;
  int Savecount = 0;              // What it started at.
  int countALlsquares = 0;        // For jelly, the cells that can be covered.
  Handle<SceneObject> TargetGui;  // Set by the HUD: where collected things fly.
};

}  // namespace mirt::match3
