#pragma once

#include <string>

namespace mirt::platform {

// How advertisements go. All but the first pass without a card.
enum class AdScript { ShowCard, Reward, Close, Fail, None };

// The world outside, as far as a script can change it.
struct Outside {
  bool isNetworkOn = true;
  AdScript ads = AdScript::ShowCard;
};

struct Options {
  // One folder for every file, in place of the XDG folders.
  std::string dataDir;
  // In place of the settings' cloud folder.
  std::string cloudDir;
  // In place of settings.json in the configuration folder.
  std::string settingsFile;
  // A script plays: no link is really opened, no notice posted and the clipboard is left alone.
  bool isScripted = false;
  // As it is at launch.
  Outside outside;
};

}  // namespace mirt::platform
