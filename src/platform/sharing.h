#pragma once

#include <string>

#include "engine/base/callback.h"

namespace mirt::platform {

struct ShareContent {
  // The social network whose composer is asked for; empty for the general sheet.
  std::string composer;
  std::string text;
  // The bytes of a PNG file; empty for no picture.
  std::string png;
};

enum class ShareResult { Cancelled, Done };

class Sharing {
 public:
  virtual ~Sharing() = default;

  virtual bool IsAvailable() const = 0;
  // Answers when the sheet closes.
  virtual void Share(ShareContent content, Callback<ShareResult> done = {}) = 0;
};

}  // namespace mirt::platform
