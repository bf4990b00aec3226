#pragma once

#include <string>

#include "engine/base/callback.h"

namespace mirt::platform {

struct Notification {
  std::string id;
  std::string title;
  std::string text;
  int afterSeconds = 0;
  bool repeats = false;
};

// The schedule outlives the process, but only what falls due while the game runs is shown.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RequestPermission(Callback<bool /*isAllowed*/> done) = 0;
  // Replaces one with the same id. The `error` is empty on success.
  virtual void Schedule(const Notification& notification,
                        Callback<const std::string& /*error*/> done = {}) = 0;
  virtual void RemoveDelivered() = 0;
};

}  // namespace mirt::platform
