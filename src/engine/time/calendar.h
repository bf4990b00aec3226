#pragma once

#include <cstdint>

namespace mirt {

// A moment of the calendar: seconds since the start of 1970, UTC.
using Timestamp = std::int64_t;

inline constexpr Timestamp kSecondsPerDay = 86400;

// A moment as the player's wall clock shows it. Months and days count from 1.
struct LocalTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const LocalTime&) const = default;
};

Timestamp CalendarNow();
// From here on the calendar ignores the system's clock and follows the frames' real time.
void SimulateCalendar(Timestamp now);

LocalTime ToLocalTime(Timestamp moment);
// Fields out of their range carry over, so day + 1 is always tomorrow.
Timestamp FromLocalTime(const LocalTime& time);
// Numbers the local calendar days, so that a difference counts the midnights between two moments.
int LocalDayNumber(Timestamp moment);

}  // namespace mirt
