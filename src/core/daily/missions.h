#pragma once

#include "core/state/cs_progress.h"
#include "core/state/progress_ids.h"

namespace mirt::UtilsMirt {

// Whether the player has come far enough for the mission, and can still do it.
bool CheckValidMission(E_MissionId mission);
// Offers what has become valid and withdraws what no longer is. A new day offers all afresh.
void CheckMissionsDaily(bool isDayPassed);
// `status` is one of `CS::MISSION_STATUS_`. Only a valid mission that was not yet claimed today
// can become claimable.
void SetStatusMission(E_MissionId mission, int status);
// The number on the main menu's badge.
int CalculateQuantity_MissionNotifications();

}  // namespace mirt::UtilsMirt
