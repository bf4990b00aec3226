#pragma once

#include <memory>
#include <string>

#include "engine/base/signal.h"
#include "platform/answers.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/shell.h"
#include "platform/options.h"
#include "platform/request_log.h"
#include "platform/settings.h"

namespace mirt::platform {

class Panels;

// What the desktop services share. It outlives them all.
struct Context : Tracked {
  Settings settings;
  Folders folders;
  std::string playerName;
  bool isScripted = false;
  Outside outside;
  std::unique_ptr<Shell> shell;
  Panels* panels = nullptr;
  AnswerQueue answers;
  RequestLog requests;
  Signal<> onPoll;

  bool IsCloudReachable() const;
  // The player's own file among those in the cloud folder whose names begin with `prefix`.
  std::string CloudFile(std::string_view prefix) const;
};

}  // namespace mirt::platform
