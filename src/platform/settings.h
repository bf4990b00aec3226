#pragma once

#include <string>
#include <vector>

namespace mirt::platform {

// The contents of the optional settings.json, which docs/platform.md describes. Empty is not set.
struct Settings {
  std::string cloudFolder;
  std::string playerName;

  std::vector<std::string> remoteConfigLinks;
  std::string remoteSettingsLink;

  std::string privacyPolicyLink;
  std::string lostDataLink;
  std::string supportEmail;

  std::string storePackageId;
  std::string storePagePrefix;
  std::string reviewLink;
  std::vector<std::string> otherGameLinks;
  std::string moreGamesLink;

  std::string shareLinkIos;
  std::string shareLinkAndroid;
  std::string shareReward1LinkIos;
  std::string shareReward1LinkAndroid;
  std::string shareReward2LinkIos;
  std::string shareReward2LinkAndroid;

  std::string interstitialUnitId;
  std::string rewardedUnitId;
  bool asksForConsent = false;
};

// Keeps every sound setting of the file and logs an error for each of the others.
Settings ReadSettings(const std::string& path);

}  // namespace mirt::platform
