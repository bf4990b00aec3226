#pragma once

#include <string>

#include "engine/scene/rect.h"
#include "pairconnect/scene_singleton.h"

namespace mirt::pairconnect {

// Fetches the mini-game's remote settings and keeps them among the preferences.
class GameRemoteSettings : public SceneSingleton<GameRemoteSettings> {
 public:
  // The link to more games. It may come from the network, so it need not be fit to open.
  static std::string AndroidLinkAds();

  Signal<const std::string&> updateVersion;  // Another version than this one is on offer.
  Signal<> updateLinkAds;

 private:
  void OnStart() override;
  void HandleRemoteUpdate();
};

// Hidden without a link that can be opened, and marked until that link has been followed.
void BuildMoreGameButton(SceneObject& parent, const Placement& place);

}  // namespace mirt::pairconnect
