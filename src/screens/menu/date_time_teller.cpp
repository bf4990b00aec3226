/*
 * Shows the date and time in the menu and offers the daily reward. The text is set on start and
 * then renewed every 60 frames, so the clock's pace follows the frame rate.
 */
#include "screens/menu/date_time_teller.h"

#include <fmt/core.h>

#include "core/scenes/navigation.h"
#include "core/ui/placing.h"
#include "engine/text/text.h"
#include "engine/time/calendar.h"
#include "kit/popup.h"
#include "screens/daily/calendar_manager.h"
#include "screens/daily/calendar_popup.h"

namespace mirt {
namespace {

constexpr int kFramesPerRefresh = 60;
constexpr float kCalendarDelay = 2;

}  // namespace

void DateTimeTeller::ShowDailyRewards(bool isForced) {
  if (isForced) return CalendarPopup::Show();
  if (CalendarManager::TimeExpired()) StartRoutine(OfferDailyReward());
}

Routine DateTimeTeller::OfferDailyReward() {
  co_await RealSeconds(kCalendarDelay);
  co_await While([] { return UtilsMirt::ParentOrCanvas().GetBelow<kit::Popup>() != nullptr; });
  // The reward is checked again because the delay and the wait for other popups can last long: it
  // may have been taken meanwhile, or the player may be leaving the scene.
  if (CalendarManager::TimeExpired() && !UtilsMirt::IsLeavingScene()) CalendarPopup::Show();
}

void DateTimeTeller::OnFrame() {
  if (++count_ % kFramesPerRefresh == 0) ShowTime();
}

void DateTimeTeller::ShowTime() {
  const LocalTime now = ToLocalTime(CalendarNow());
  textDate->SetText(fmt::format("{:02}-{:02}-{} | {:02}:{:02}", now.day, now.month, now.year,
                                now.hour, now.minute));
}

}  // namespace mirt
