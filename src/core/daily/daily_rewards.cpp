/*
 * Replaces the rewards in GB with a freshly made default set, saves them and raises the sync flag.
 */
#include "core/daily/daily_rewards.h"

#include "core/persistence/defaults.h"
#include "core/persistence/stored_keys.h"
#include "core/state/gb.h"

namespace mirt::UtilsMirt {

void CalculateDailyRewards() {
  GB.dailyRewards = InitVarDefault_DailyRewards();
  SaveField(GB.dailyRewards);
  GB.triggerSync = true;
}

}  // namespace mirt::UtilsMirt
