#include "engine/assets/asset_name.h"

#include <set>
#include <utility>

namespace mirt {
namespace {

std::string assetFolder;

}  // namespace

std::string_view Intern(std::string_view name) {
  static std::set<std::string, std::less<>> names;
  const auto found = names.find(name);
  return found != names.end() ? *found : *names.emplace(name).first;
}

void SetAssetFolder(std::string folder) { assetFolder = std::move(folder); }

std::string AssetPath(std::string_view relativePath) {
  return assetFolder + '/' + std::string(relativePath);
}

}  // namespace mirt
