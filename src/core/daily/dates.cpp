/*
 * Turns moments into stored local-time text and back, and counts calendar days between them.
 * GetDayPassed ties these together: it reads the stored date, compares it with now, sets the next
 * date and stores today if anything but 0 came out.
 */
#include "core/daily/dates.h"

#include <cstdio>

#include <fmt/core.h>

#include "core/persistence/stored_keys.h"
#include "core/state/gb.h"

namespace mirt::UtilsMirt {

std::string FormatDateTime(Timestamp moment) {
  const LocalTime time = ToLocalTime(moment);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day,
                     time.hour, time.minute, time.second);
}

std::optional<Timestamp> TryParseDateTime(std::string_view text) {
  LocalTime time;
  // All six numbers must be read, while text after the seconds is ignored. The copy into a string
  // supplies the closing null that sscanf needs and a string_view does not promise.
  if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &time.year, &time.month,
                  &time.day, &time.hour, &time.minute, &time.second) != 6) {
    return std::nullopt;
  }
  // A date that does not exist, such as 30 February, carries over into another.
  const Timestamp moment = FromLocalTime(time);
  const LocalTime actual = ToLocalTime(moment);
  if (actual.month != time.month || actual.day != time.day) return std::nullopt;
  return moment;
}

Timestamp ParseDateTime(std::string_view text, bool isDefaultLastDay) {
  if (const auto moment = TryParseDateTime(text)) return *moment;
  if (!isDefaultLastDay) return CalendarNow();
  LocalTime yesterday = ToLocalTime(CalendarNow());
  // On the first of a month this gives day 0, which carries back to the last day of the month
  // before.
  --yesterday.day;
  return FromLocalTime(yesterday);
}

int DaysPassed(Timestamp from, Timestamp to) {
  // Whole dates are compared, not hours: from 23:59 to 00:01 is 1 day, from 00:01 to 23:59 on one
  // date is 0.
  return from > to ? -1 : LocalDayNumber(to) - LocalDayNumber(from);
}

void SetNextDate(Timestamp now) {
  const LocalTime today = ToLocalTime(now);
  // Day 32 after 31 January carries over to 1 February, so month ends need no special case.
  GB.dateNext = FromLocalTime({today.year, today.month, today.day + 1, 0, 0, 1});
}

int GetDayPassed() {
  const Timestamp now = CalendarNow();
  const std::optional<Timestamp> lastOpened = TryParseDateTime(GB.dateOpen);
  const int days = lastOpened ? DaysPassed(*lastOpened, now) : -1;
  SetNextDate(now);
  // -1 is stored as well, so after an unreadable date or a clock set back the count starts again
  // from today.
  if (days != 0) {
    GB.dateOpen = FormatDateTime(now);
    SaveField(GB.dateOpen);
    GB.triggerSync = true;
  }
  return days;
}

}  // namespace mirt::UtilsMirt
