/*
 * Keeps the reward calendar's two stored values, the current day and the time its wait began, and
 * works out from them how long is left. Reading repairs: a missing or unusable value is replaced
 * by a default that is stored at once. Moving on does not check that the day is due, so the caller
 * must.
 */
#include "screens/daily/calendar_manager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "core/daily/daily_rewards.h"
#include "core/persistence/save.h"
#include "core/state/cs_progress.h"
#include "core/utils/format.h"

namespace mirt::CalendarManager {
namespace {

constexpr std::string_view kTimeKey = "DailyRewardSavedTime";
constexpr std::string_view kDayKey = "DailyRewardCurrentDay";
constexpr Timestamp kTimeToPass = kSecondsPerDay;

// The stored time is a 64-bit number in decimal: ticks since the year 1, UTC, below two bits that
// say which kind of clock gave them.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t kKindLocal = std::numeric_limits<std::int64_t>::min();
constexpr Timestamp kYear1 = -62'135'596'800;
constexpr Timestamp kYear10000 = 253'402'300'800;

void SaveTime(Timestamp moment) {
  // The product is taken before the bit is set. The top bit makes the stored number negative:
  // second 0 of 1970 is saved as -8602016068854775808.
  UtilsMirt::Save(kTimeKey, std::to_string((moment - kYear1) * kTicksPerSecond | kKindLocal));
}

std::optional<Timestamp> Unpack(std::string_view text) {
  std::int64_t packed = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, packed);
  // Empty text, trailing characters and numbers beyond 64 bits are all refused.
  if (error != std::errc() || stop != end) return std::nullopt;
  const Timestamp moment = kYear1 + (packed & kTicksMask) / kTicksPerSecond;
  // The mask leaves no negative ticks, so only the upper end needs a check.
  return moment < kYear10000 ? std::optional(moment) : std::nullopt;
}

Timestamp LoadTime() {
  if (const auto saved = Unpack(UtilsMirt::Load(kTimeKey, std::string()))) return *saved;
  // A start one full period back makes the reward due immediately.
  const Timestamp onePeriodAgo = CalendarNow() - kTimeToPass;
  SaveTime(onePeriodAgo);
  return onePeriodAgo;
}

}  // namespace

int GetCurrentDay() {
  const int day = UtilsMirt::Load(kDayKey, -1);
  if (day >= 0 && day < CS::QUANTITY_DAYS_REWARD_MAX) return day;
  UtilsMirt::Save(kDayKey, 0);
  return 0;
}

Timestamp GetRemainingTimeSpan() {
  // With a start 10 hours ago, 14 hours or 50400 seconds remain.
  const Timestamp due = LoadTime() + kTimeToPass;
  return std::max<Timestamp>(due - CalendarNow(), 0);
}

std::string GetRemainingTime() {
  return UtilsMirt::FormatHoursMinutesSeconds(GetRemainingTimeSpan() % kSecondsPerDay);
}

void GoToNextDay() {
  const int day = (GetCurrentDay() + 1) % CS::QUANTITY_DAYS_REWARD_MAX;
  if (day == 0) UtilsMirt::CalculateDailyRewards();
  UtilsMirt::Save(kDayKey, day);
  // The wait runs from the claim, so claiming five hours late moves the next reward by five hours
  // too.
  SaveTime(CalendarNow());
}

}  // namespace mirt::CalendarManager
