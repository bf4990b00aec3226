#pragma once

#include <memory>
#include <string>

#include "engine/base/signal.h"
#include "platform/answers.h"
#include "platform/desktop/cloud_folder.h"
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
  std::unique_ptr<CloudFolder> cloudFolder;

  // As far as the last look could tell, so that asking never waits for the folder.
  bool IsCloudReachable() const;
  // Whether work for the cloud folder has a chance: the network is on, and no work that was given
  // up still hangs. It does not look at the folder, which the work itself does.
  bool CanAskCloud() const;
  // The player's own file among those in the cloud folder whose names begin with `prefix`.
  std::string CloudFile(std::string_view prefix) const;
};

}  // namespace mirt::platform
