/*
 * Passes enabling and removal on to `Lifecycle`, and routines to the scheduler.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"

namespace mirt {

void Component::SetEnabled(bool isEnabled) {
  isEnabled_ = isEnabled;
  Lifecycle::Refresh(*this);
}

void Component::Remove() { Lifecycle::Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->IsActive()) return {};
  // Set before the start, since the first step runs at once and may itself call `StopRoutines`.
  hasRoutines_ = true;
  return routines::Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(hasRoutines_, false)) routines::StopAll(*this);
}

}  // namespace mirt
