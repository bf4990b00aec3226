#pragma once

#include <string_view>

#include "platform/value.h"

namespace mirt::platform {

// Events are dropped unless collection has been started in this launch.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void StartCollection() = 0;
  virtual void StopCollection() = 0;
  virtual void Send(std::string_view event, const Entries& parameters = {}) = 0;
  virtual void DeleteCollectedData() = 0;
};

}  // namespace mirt::platform
