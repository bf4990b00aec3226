#pragma once

#include <string>

#include "engine/time/calendar.h"

// Which day of the reward calendar comes next, and when. Both are kept on this device only, and a
// stored value that cannot be read counts as missing.
namespace mirt::CalendarManager {

// The index in `GB.dailyRewards` of the day that can be claimed next.
int GetCurrentDay();

// Seconds until that day is due: 0 when it is, as the first day is from the start.
Timestamp GetRemainingTimeSpan();
inline bool TimeExpired() { return GetRemainingTimeSpan() == 0; }
// As "23:59:07", without whole days.
std::string GetRemainingTime();

// Starts the wait anew. After the last day comes the first of a new week, with new rewards.
void GoToNextDay();

}  // namespace mirt::CalendarManager
