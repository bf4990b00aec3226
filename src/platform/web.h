#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "platform/value.h"

namespace mirt::platform {

struct WebLimits {
  std::size_t bytes = 1 << 20;
  float seconds = 15;
};

struct WebResponse {
  std::string error;  // Empty on success.
  std::string body;   // Empty on failure.
};

class Web {
 public:
  virtual ~Web() = default;

  // Follows a few redirects, and speaks only http and https. Any status but 2xx is a failure.
  virtual void Get(std::string_view link, Callback<const WebResponse&> done,
                   WebLimits limits = {}) = 0;
};

// A flat JSON object at the settings' `remoteSettingsLink`.
class RemoteSettings {
 public:
  // Follows a `Refresh` that brought a readable document.
  Signal<> onUpdated;

  virtual ~RemoteSettings() = default;

  virtual void Refresh() = 0;
  virtual const Entries& Values() const = 0;

  bool GetBool(std::string_view key, bool fallback = false) const {
    return As<bool>(Values(), key).value_or(fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const {
    return As<std::string>(Values(), key).value_or(std::string(fallback));
  }
};

}  // namespace mirt::platform
