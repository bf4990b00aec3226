#pragma once

#include <string>

namespace mirt::platform {

struct Folders {
  std::string config;
  std::string data;
  std::string state;
  std::string pictures;
  std::string cloud;  // Chosen once the settings have been read.
};

// The game's XDG folders, or `dataDir` for all of them when it is not empty. Creates none.
Folders FindFolders(const std::string& dataDir);

}  // namespace mirt::platform
