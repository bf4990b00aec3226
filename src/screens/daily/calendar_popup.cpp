/*
 * Runs the open calendar: it marks past days, counts down, and pays the reward when the player
 * claims it. The leaves and other handles must be set before it starts, since starting already
 * uses them. A refresh every 0.3 seconds or so picks between the countdown with a close button and
 * the ready text with a claim button. A claim ends the refreshing, and the popup then closes by
 * itself.
 */
#include "screens/daily/calendar_popup.h"

#include "core/audio/sound.h"
#include "core/localization/terms.h"
#include "core/state/gb.h"
#include "core/ui/placing.h"
#include "core/utils/delay.h"
#include "engine/text/text.h"
#include "kit/popup.h"
#include "screens/daily/calendar_manager.h"
#include "screens/daily/day_button.h"
#include "screens/daily/reward.h"
#include "tank/rules/displays.h"

namespace mirt {
namespace {

constexpr float kRefreshSeconds = 0.3f;
constexpr float kCloseDelay = 1.5f;

}  // namespace

void CalendarPopup::Show() {
  if (shown_) return;
  PlayClick();
  shown_ = UtilsMirt::ShowPopupTemplate(BuildCalendarPopup);
}

void CalendarPopup::OnStart() {
  currentDay_ = CalendarManager::GetCurrentDay();
  for (int day = 0; day < currentDay_; ++day) arrayDayButtonScripts[day]->ShowClaimed();
  RefreshText();
}

void CalendarPopup::OnFrame() {
  sinceRefresh_ += FrameSeconds();
  // After a claim the next wait has begun, and a refresh would replace the thanks with its
  // countdown.
  if (didClaim_ || sinceRefresh_ <= kRefreshSeconds) return;
  sinceRefresh_ = 0;
  RefreshText();
}

void CalendarPopup::RefreshText() {
  const bool wasDue = std::exchange(isDue_, CalendarManager::TimeExpired());
  // Only the change to due starts the pulse, not every refresh. A calendar opened on a due day
  // also passes here once, as `isDue_` starts out false.
  if (isDue_ && !wasDue) arrayDayButtonScripts[currentDay_]->ShowDue();
  remainingTime->SetText(isDue_ ? ScriptLocalization::Reward_is_ready_()
                                : CalendarManager::GetRemainingTime());
  goButtonClaim->SetActive(isDue_);
  goButtonClose->SetActive(!isDue_);
}

void CalendarPopup::ActionButtonClaim() {
  if (std::exchange(didClaim_, true)) return;
  PlayClick();
  goButtonClaim->SetActive(false);

  // In this order, because the step past the last day draws new rewards.
  const M_Reward reward = GB.dailyRewards[currentDay_];
  PayReward(reward);
  CalendarManager::GoToNextDay();

  // `PayReward` leaves the displays alone, so the diamond bar is updated here.
  if (!IsDna(reward)) UtilsMirt::UpdateBarMoneyYellowUI(true);
  PlaySound(acSound_Reward);
  remainingTime->SetText(ScriptLocalization::You_ve_been_rewarded_());
  // `currentDay_` still names the claimed leaf, although the stored day has moved on.
  arrayDayButtonScripts[currentDay_]->Celebrate();
  DoDelay(*this, kCloseDelay, &CalendarPopup::ClosePopup);
}

void CalendarPopup::ClosePopup() {
  PlayClick();
  popup->Close();
}

}  // namespace mirt
