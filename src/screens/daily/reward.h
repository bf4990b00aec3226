#pragma once

#include "core/state/progress_records.h"
#include "engine/animation/tween.h"

// What the calendar and the missions give: diamonds, or a pet's DNA.
namespace mirt {

inline bool IsDna(const M_Reward& reward) { return reward.moneyId == E_MoneyId::None; }

// Adds it to the profile and stores it. It refreshes no display.
void PayReward(const M_Reward& reward);

// The figure of a claimed reward floats up and fades. The tween is the fade, which ends last.
Tween FloatAway(SceneObject& figure);

}  // namespace mirt
