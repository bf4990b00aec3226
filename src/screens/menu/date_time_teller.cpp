#include "screens/menu/date_time_teller.h"

#include <fmt/core.h>

#include "engine/text/text.h"
#include "engine/time/calendar.h"

namespace mirt {
namespace {

constexpr int kFramesPerRefresh = 60;

}  // namespace

void DateTimeTeller::OnFrame() {
  if (++count_ % kFramesPerRefresh == 0) ShowTime();
}

void DateTimeTeller::ShowTime() {
  const LocalTime now = ToLocalTime(CalendarNow());
  textDate->SetText(fmt::format("{:02}-{:02}-{} | {:02}:{:02}", now.day, now.month, now.year,
                                now.hour, now.minute));
}

}  // namespace mirt
