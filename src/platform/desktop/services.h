/*
 * Declares the makers of the desktop's platform services, which return interfaces and keep the
 * classes behind them out of sight.
 */
#pragma once

#include <memory>

#include "platform/advertising.h"
#include "platform/analytics.h"
#include "platform/cloud.h"
#include "platform/desktop/context.h"
#include "platform/device.h"
#include "platform/game_service.h"
#include "platform/links.h"
#include "platform/notifications.h"
#include "platform/sharing.h"
#include "platform/web.h"

namespace mirt::platform {

class Database;

// The device's copy shares the save file, so that the two are always stored and restored together.
std::unique_ptr<CloudStore> MakeCloudStore(Context& context, Database& saveFile);
// The service keeps references to the context and the store, so both must outlive it.
std::unique_ptr<GameService> MakeGameService(Context& context, LocalStore& bestScores);
std::unique_ptr<Advertising> MakeAdvertising(Context& context);
std::unique_ptr<Consent> MakeConsent(Context& context, LocalStore& answers);
std::unique_ptr<Analytics> MakeAnalytics(Context& context);
std::unique_ptr<Sharing> MakeSharing(Context& context);
// The saved reminders are loaded at once, and the context and the schedule must outlive the
// result.
std::unique_ptr<Notifications> MakeNotifications(Context& context, LocalStore& schedule);
std::unique_ptr<Links> MakeLinks(Context& context);
std::unique_ptr<Web> MakeWeb(Context& context);
// The link is copied from the context, but `web` is kept by reference and must outlive the result.
std::unique_ptr<RemoteSettings> MakeRemoteSettings(Context& context, Web& web);

}  // namespace mirt::platform
