/*
 * Copies the remote settings into the preferences at each update, announces another version or a
 * changed link, and builds the button that opens that link. The manager and the button meet in the
 * preferences: the link is read through AndroidLinkAds, and the click mark is 1 once the link has
 * been followed. `updateLinkAds` tells the button to look at both again.
 */
#include "pairconnect/services/remote_settings.h"

#include "kit/kit.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/web.h"

namespace mirt::pairconnect {
namespace {

using platform::Services;

constexpr std::string_view kLinkAdsKey = "AndroidLinkAds";
constexpr std::string_view kLinkShareKey = "AndroidLinkShare";
constexpr std::string_view kClickedKey = "MoreGameClick";
// Emptied when the remote settings lack them.
constexpr std::string_view kPlainKeys[] = {"BannerAndroidID",
                                           "InterstitialAdAndroidID",
                                           "BannerIOSID",
                                           "InterstitialAdIOSID",
                                           "IOSLinkShare",
                                           "IOSLinkAds",
                                           "AppID"};
// Kept as they are when the remote settings lack them.
constexpr std::string_view kLastingKeys[] = {"AdMobAndroidAppID", "AdMobIOSAppID"};

void StoreRemote(std::string_view key, std::string_view fallback = {}) {
  Services().GetPreferences().Set(key, Services().GetRemoteSettings().GetString(key, fallback));
}

}  // namespace

std::string GameRemoteSettings::AndroidLinkAds() {
  const std::string stored = Services().GetPreferences().GetString(kLinkAdsKey);
  // An empty stored link counts as none, so an empty remote value also leads to the link from the
  // settings.
  return stored.empty() ? Services().GetSettings().moreGamesLink : stored;
}

void GameRemoteSettings::OnStart() {
  platform::RemoteSettings& remote = Services().GetRemoteSettings();
  // Connected before the refresh, so that its answer finds a listener.
  remote.onUpdated.Connect(*this, &GameRemoteSettings::HandleRemoteUpdate);
  remote.Refresh();
}

void GameRemoteSettings::HandleRemoteUpdate() {
  const platform::RemoteSettings& remote = Services().GetRemoteSettings();
  platform::Store& preferences = Services().GetPreferences();
  for (const auto key : kPlainKeys) StoreRemote(key);
  // The stored value is its own fallback, so a missing remote key writes back what was there.
  for (const auto key : kLastingKeys) StoreRemote(key, preferences.GetString(key));
  StoreRemote(kLinkShareKey, Services().GetSettings().shareLinkAndroid);

  const std::string version = remote.GetString("VersionAndroid", platform::AppVersion());
  // Any difference counts, an older version too. Without a remote version the fallback equals this
  // one, and nothing is announced.
  if (remote.GetBool("EnableUpdate") && version != platform::AppVersion()) {
    updateVersion.Emit(version);
  }

  // Read before the store below overwrites it. The links are compared as the button would see
  // them, so storing the default where nothing was stored is no change and keeps the click mark.
  const std::string oldLink = AndroidLinkAds();
  StoreRemote(kLinkAdsKey, Services().GetSettings().moreGamesLink);
  if (AndroidLinkAds() == oldLink) return;
  // Cleared before the signal, because the button reads it while handling `updateLinkAds`.
  preferences.Set(kClickedKey, 0);
  updateLinkAds.Emit();
}

void BuildMoreGameButton(SceneObject& parent, const Placement& place) {
  const kit::ButtonParts button =
      kit::RoundButton(parent, "ButtonMoreGames", place, {"icons/MoreGames"_sprite, 1.2f});
  SceneObject& marker =
      *kit::Badge(button.face, "New", ui::TopRight(-14, -14), "!").Object().Parent();
  const auto show = [&object = button.object, &marker] {
    object.SetActive(platform::CanOpen(GameRemoteSettings::AndroidLinkAds()));
    marker.SetActive(Services().GetPreferences().GetInt(kClickedKey) != 1);
  };
  show();
  GameRemoteSettings::Instance().updateLinkAds.Connect({button.object, marker, show});
  button.OnPress({button.object, marker, [show] {
                    Services().GetLinks().Open(GameRemoteSettings::AndroidLinkAds());
                    Services().GetPreferences().Set(kClickedKey, 1);
                    // Following the link emits no `updateLinkAds`, so the marker is hidden by this
                    // call.
                    show();
                  }});
}

}  // namespace mirt::pairconnect
