#pragma once

namespace mirt::UtilsMirt {

// Draws and stores the rewards of a new week of the calendar.
void CalculateDailyRewards();

}  // namespace mirt::UtilsMirt
