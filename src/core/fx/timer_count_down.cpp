/*
 * Counts down in game time and runs an action once at zero.
 */
#include "core/fx/timer_count_down.h"

#include "core/state/gb.h"
#include "core/utils/format.h"
#include "engine/text/text.h"

namespace mirt {

void TimerCountDown::StartCountDown(float seconds, Action atZero) {
  action_ = std::move(atZero);
  isPaused = false;
  timeValue = seconds;
}

void TimerCountDown::OnFrame() {
  if (!isPaused && timeValue > 0) {
    timeValue -= FrameSeconds();
  } else if (!isPaused) {
    // Reached on the frame after the time ran out, when timeValue may be just below 0.
    timeValue = 0;
    // Without the pause the action would run again every frame.
    isPaused = true;
    action_();
  }
  if (GB.isCallingUpdateFast && textTimer) {
    textTimer->SetText(UtilsMirt::FormatMinutesSeconds(timeValue));
  }
}

}  // namespace mirt
