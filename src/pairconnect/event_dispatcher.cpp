/*
 * Keeps a list of callbacks for each event and calls them in turn on a post. Removal empties an
 * entry and leaves it in place; ListenersOf sweeps out the empty ones on its next call for that
 * event with no post running.
 */
#include "pairconnect/event_dispatcher.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/base/log.h"

namespace mirt::pairconnect::EventDispatcher {
namespace {

// Indexed by the value of EventID, so the order must match the enum. The array of lists takes its
// size from here too, so a new event needs a name as well.
constexpr std::string_view kNames[] = {"UpdateScore",
                                       "UpdateScoreTotal",
                                       "UpdateTime",
                                       "UpdateTimeText",
                                       "UpdateLevel",
                                       "UpdateHint",
                                       "UpdateHintRewardedAdCooldown",
                                       "UpdateSwap",
                                       "UpdateSwapRewardedAdCooldown"};

// A listener that leaves is only emptied, so that a post under way keeps its place in the list.
using Listeners = std::vector<Callback<EventValue>>;

Listeners listenersOfEvents[std::size(kNames)];
// A count and not a flag, because posts nest: GameMgr answers UpdateScore by posting
// UpdateScoreTotal.
int postsUnderWay = 0;

std::string_view NameOf(EventID id) { return kNames[static_cast<int>(id)]; }

Listeners& ListenersOf(EventID id) {
  Listeners& listeners = listenersOfEvents[static_cast<int>(id)];
  if (postsUnderWay == 0) std::erase_if(listeners, [](const auto& listener) { return !listener; });
  return listeners;
}

}  // namespace

void RegisterListener(EventID id, Callback<EventValue> listener) {
  ListenersOf(id).push_back(std::move(listener));
}

void RemoveListener(EventID id, const Tracked& owner) {
  Listeners& listeners = ListenersOf(id);
  if (listeners.empty()) LogWarning("RemoveListener, event : {}, no listener found", NameOf(id));
  const auto found = std::ranges::find_if(
      listeners, [&](const auto& listener) { return listener.IsOwnedBy(owner); });
  if (found != listeners.end()) *found = nullptr;
}

void PostEvent(EventID id, EventValue value) {
  Listeners& listeners = ListenersOf(id);
  if (listeners.empty())
    LogWarning("PostEvent, event : {}, no listener for this event", NameOf(id));
  ++postsUnderWay;
  // The length is fixed beforehand, so a listener added during the post first hears the next one.
  // Indexing still works if such an addition moves the vector's storage.
  for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
    try {
      listeners[i](value);
    } catch (const std::exception& error) {
      LogWarning("Error when PostEvent : {}, message : {}", NameOf(id), error.what());
      // Emptied so that it does not fail on each later post; the listeners after it still get this
      // one.
      listeners[i] = nullptr;
    }
  }
  --postsUnderWay;
}

}  // namespace mirt::pairconnect::EventDispatcher
