/*
 * Tells from flags already in memory whether the cloud folder can be used, and builds the path of
 * the player's file in it.
 */
#include "platform/desktop/context.h"

#include <fmt/core.h>

#include "platform/links.h"

namespace mirt::platform {

bool Context::IsCloudReachable() const { return CanAskCloud() && cloudFolder->IsFolderSeen(); }

bool Context::CanAskCloud() const { return outside.isNetworkOn && !cloudFolder->IsStuck(); }

std::string Context::CloudFile(std::string_view prefix) const {
  return fmt::format("{}/{}{}.json", folders.cloud, prefix, EscapeForLink(playerName));
}

}  // namespace mirt::platform
