#pragma once

#include <memory>
#include <string>

#include "engine/base/signal.h"
#include "platform/store.h"

namespace mirt::platform {

class Advertising;
class Analytics;
class CloudStore;
class Consent;
class GameService;
class Links;
class Notifications;
class Panels;
class RemoteSettings;
class RequestLog;
class Sharing;
class Web;
struct Options;
struct Outside;
struct Settings;

// Owns every service. Each request is answered exactly once, from `Poll`.
class Platform {
 public:
  // A write has failed, with the reason, after all had gone well. Nothing is dropped: the write is
  // retried, and `onSaveRecovered` follows when it has succeeded.
  Signal<const std::string&> onSaveFailed;
  Signal<> onSaveRecovered;

  // Null when the game cannot run, as when it is running already; `error` then tells the player
  // why.
  static std::unique_ptr<Platform> Open(const Options& options, std::string& error);
  ~Platform();

  // The first thing in a frame.
  void Poll();
  // Stores the frame's writes, all or none. The last thing before drawing.
  void Commit();
  // Gives what was asked of the cloud folder half a second to end, and answers it. The game calls
  // it as it closes, while its objects can still take the answers; afterwards no answer is given.
  // Closing the platform does it, unless it has been done.
  void FinishCloud();

  LocalStore& GetSaveStore();
  LocalStore& GetPreferences();
  CloudStore& GetCloud();
  GameService& GetGameService();
  Advertising& GetAdvertising();
  Consent& GetConsent();
  Analytics& GetAnalytics();
  Sharing& GetSharing();
  Notifications& GetNotifications();
  Links& GetLinks();
  Web& GetWeb();
  RemoteSettings& GetRemoteSettings();

  const Settings& GetSettings() const;
  // For downloads that the game keeps.
  const std::string& GetDataFolder() const;
  StoreHealth GetSaveHealth() const;

  // Null for none: advertisements then fail, sharing is not available and no form is shown.
  void SetPanels(Panels* panels);

  Outside& GetOutside();
  const RequestLog& GetRequests() const;

 private:
  struct Parts;

  explicit Platform(std::unique_ptr<Parts> parts);

  std::unique_ptr<Parts> parts_;
};

// The platform that was opened last.
Platform& Services();

}  // namespace mirt::platform
