/*
 * Passes events to the platform's analytics; every overload ends in `Send`, so the consent check
 * stands in one place.
 */
#include "core/services/analytics.h"

#include "core/state/gb.h"
#include "platform/analytics.h"
#include "platform/platform.h"

namespace mirt::UtilsMirt {
namespace {

constexpr char kValueKey[] = "zValue";

void Send(std::string_view eventName, const platform::Entries& parameters) {
  // Read anew for each event, so a change of either switch counts from the next event on. Events
  // held back here are dropped, not queued.
  if (!GB.IS_ON_ANALYTICS || !GB.optionPrivacy_AllowAnalytics) return;
  platform::Services().GetAnalytics().Send(eventName, parameters);
}

}  // namespace

void Analytic(std::string_view eventName) { Send(eventName, {}); }

void Analytic(std::string_view eventName, std::string_view value) {
  Send(eventName, {{kValueKey, std::string(value)}});
}

void Analytic(std::string_view eventName, int value) { Send(eventName, {{kValueKey, value}}); }

}  // namespace mirt::UtilsMirt
