/*
 * Drives the start of the process as a chain: the sign-in answer starts a synchronization, and its
 * end loads the profile and emits `profileLoaded`. A timer runs beside the chain and takes its
 * last step if the cloud stays silent. `didSync1stTime_` lets only the first of the two through.
 */
#include "core/startup/initer_once.h"

#include <utility>

#include "core/persistence/sync.h"
#include "core/startup/profile_loading.h"
#include "core/startup/screen_measures.h"
#include "core/startup/startup_rules.h"
#include "core/state/cs_services.h"
#include "core/state/gb.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "platform/cloud.h"
#include "platform/game_service.h"
#include "platform/notifications.h"
#include "platform/platform.h"

namespace mirt {

using platform::Services;

void IniterOnce::OnCreate() {
  // A second copy leaves before it can replace `instance` or sign in again.
  if (instance) return Object().Destroy();
  instance = this;
  Object().SetParent(LastingRoot());

  GB.IsAvailableInternet = UtilsMirt::IsAvailableInternet();
  CS::APPSTORE_TYPE = -1;
  MeasureScreen();
  UtilsMirt::CalculateArrayScoreLevelUp();

  // Sign-in comes first, because it decides whose profile is fetched.
  Services().GetCloud().onSynchronized.Connect(*this, [this](bool) { OnSynchronizeComplete(); });
  Services().GetGameService().SignIn({*this, &IniterOnce::OnAuthStatusChange});
}

void IniterOnce::OnStart() {
  platform::Notifications& notifications = Services().GetNotifications();
  notifications.RemoveDelivered();
  notifications.RequestPermission([](bool isAllowed) { GB.didAllowNotification = isAllowed; });
  StartRoutine(GiveUpOnCloud());
}

void IniterOnce::OnAuthStatusChange(const std::string& error) {
  const auto& player = Services().GetGameService().LocalPlayer();
  if (error.empty()) {
    LogInfo("Auth status: {}", player ? "Authenticated" : "NotAvailable");
  } else {
    LogWarning("Failed login with error : {}", error);
  }
  // The absence of an error is not enough: without a local player the game counts as signed out.
  GB.isLoggedIn = error.empty() && player;
  GB.player = GB.isLoggedIn ? std::optional(player->name) : std::nullopt;
  // Synchronizes even after a failed sign-in, because the profile waits for the answer. Later
  // changes of status only update the two fields above.
  if (!didSync1stTime_) UtilsMirt::SyncData(true);
}

void IniterOnce::OnSynchronizeComplete() {
  // Later synchronizations, and a cloud that answers after the timer, stop here. Loading the
  // profile again would overwrite the game in progress.
  if (std::exchange(didSync1stTime_, true)) return;
  LoadProfile();
  SetFrameRateCap(GB.FPS);
  // The flag is stored only when the privacy popup closes, and so it tells that a first launch was
  // broken off.
  profileLoaded.Emit(GB.is1stLaunch || GB.optionPrivacyDidChange);
}

Routine IniterOnce::GiveUpOnCloud() {
  co_await RealSeconds(kCloudPatience);
  if (didSync1stTime_) co_return;
  LogWarning("The cloud does not answer: the game starts offline.");
  // Set before the profile loads, so that loading already finds the game marked as offline.
  GB.IsAvailableInternet = false;
  OnSynchronizeComplete();
}

}  // namespace mirt
