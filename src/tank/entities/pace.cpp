/*
 * Answers whether slower work is due: outside a physics step from flags in `GB`, inside one from
 * whether the step count divides evenly.
 */
#include "tank/entities/pace.h"

#include "core/state/cs_tank.h"
#include "core/state/gb.h"
#include "engine/time/clock.h"

namespace mirt {

bool IsCallingUpdateFastest() {
  if (!IsInPhysicsStep()) return GB.isCallingUpdateFastest;
  return PhysicsStepCount() % CS::RATIO_CALL_UPDATE_FASTEST == 0;
}

bool IsCallingUpdateFaster() {
  if (!IsInPhysicsStep()) return GB.isCallingUpdateFaster;
  return PhysicsStepCount() % CS::RATIO_CALL_UPDATE_FASTER == 0;
}

}  // namespace mirt
