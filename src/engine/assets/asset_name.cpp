/*
 * Keeps asset names alive for the whole run and builds file paths below one process-wide folder.
 */
#include "engine/assets/asset_name.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <utility>

namespace mirt {
namespace {

// A program at /a/bin/game gets /a/share/mirt-brask.
std::string& AssetFolder() {
  static std::string folder =
      std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/mirt-brask";
  return folder;
}

}  // namespace

std::string_view Intern(std::string_view name) {
  // The baker reads its files on several threads.
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  static std::set<std::string, std::less<>> names;
  // A std::set never moves its elements, so views handed out earlier stay valid as names are
  // added.
  const auto found = names.find(name);
  return found != names.end() ? *found : *names.emplace(name).first;
}

void SetAssetFolder(std::string folder) { AssetFolder() = std::move(folder); }

std::string AssetPath(std::string_view relativePath) {
  return AssetFolder() + '/' + std::string(relativePath);
}

}  // namespace mirt
