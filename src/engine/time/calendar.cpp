/*
 * Converts between timestamps and local date and time, and tells the current moment from the
 * system's clock or, once simulated, from RealTime.
 */
#include "engine/time/calendar.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/time/clock.h"

namespace mirt {
namespace {

constexpr int kTmFirstYear = 1900;

// The calendar moment at which RealTime was 0. Simulating 1000 when RealTime is 5 stores 995.001,
// so at 7 the calendar says 1002.
std::optional<double> simulatedLaunch;

}  // namespace

Timestamp CalendarNow() {
  return simulatedLaunch ? static_cast<Timestamp>(*simulatedLaunch + RealTime())
                         : std::time(nullptr);
}

void SimulateCalendar(Timestamp now) {
  // The millisecond keeps rounding from landing just before `now`.
  simulatedLaunch = static_cast<double>(now) + 0.001 - RealTime();
}

LocalTime ToLocalTime(Timestamp moment) {
  const std::time_t time = moment;
  std::tm parts{};
  // A moment that cannot be converted gives the defaults, the start of 1970.
  if (!localtime_r(&time, &parts)) return {};
  return {parts.tm_year + kTmFirstYear,
          parts.tm_mon + 1,
          parts.tm_mday,
          parts.tm_hour,
          parts.tm_min,
          parts.tm_sec};
}

Timestamp FromLocalTime(const LocalTime& time) {
  // The negative tm_isdst lets mktime find out whether daylight saving applies.
  std::tm parts{.tm_sec = time.second,
                .tm_min = time.minute,
                .tm_hour = time.hour,
                .tm_mday = time.day,
                .tm_mon = time.month - 1,
                .tm_year = time.year - kTmFirstYear,
                .tm_isdst = -1};
  return std::mktime(&parts);
}

int LocalDayNumber(Timestamp moment) {
  const LocalTime time = ToLocalTime(moment);
  // Counts dates rather than dividing seconds, because a local day can last 23 or 25 hours.
  const std::chrono::sys_days day = std::chrono::year(time.year) / time.month / time.day;
  return static_cast<int>(day.time_since_epoch().count());
}

}  // namespace mirt
