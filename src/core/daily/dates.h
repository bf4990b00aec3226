#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/calendar.h"

namespace mirt::UtilsMirt {

// The stored form of a date: local time, as "2027-01-31 09:00:00".
std::string FormatDateTime(Timestamp moment);
std::optional<Timestamp> TryParseDateTime(std::string_view text);
// A text that cannot be read gives this moment, today or yesterday.
Timestamp ParseDateTime(std::string_view text, bool isDefaultLastDay);

// The local midnights between two moments; -1 when `from` is the later one.
int DaysPassed(Timestamp from, Timestamp to);
// Sets `GB.dateNext` to the first second of the day after `now`.
void SetNextDate(Timestamp now);
// The days since the game was last opened, which it now counts as today. -1, which is no new day,
// when the clock was set back or the stored date cannot be read.
int GetDayPassed();

}  // namespace mirt::UtilsMirt
