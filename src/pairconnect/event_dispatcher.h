#pragma once

#include <variant>

#include "engine/base/callback.h"

namespace mirt::pairconnect {

enum class EventID {
  UpdateScore,                   // Points to add.
  UpdateScoreTotal,              // The running score.
  UpdateTime,                    // The share of the level's time that is left, a float.
  UpdateTimeText,                // The seconds left, a float.
  UpdateLevel,                   // Counted from 1.
  UpdateHint,                    // Hints left.
  UpdateHintRewardedAdCooldown,  // Whole seconds until one more is offered.
  UpdateSwap,                    // The same two for shuffles.
  UpdateSwapRewardedAdCooldown,
};

using EventValue = std::variant<int, float>;

// Carries the board's and the manager's news to the HUD.
namespace EventDispatcher {

void RegisterListener(EventID id, Callback<EventValue> listener);
// The owner's first listener of that event. During a post, it is no longer called.
void RemoveListener(EventID id, const Tracked& owner);
// Calls the listeners in the order of their coming. One that throws is dropped.
void PostEvent(EventID id, EventValue value);

}  // namespace EventDispatcher
}  // namespace mirt::pairconnect
