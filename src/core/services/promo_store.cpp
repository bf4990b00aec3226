/*
 * Keeps a picture, a click mark and a version for each promoted app. The picture is a file in the
 * data folder and the other two are preferences, all named after the app's id. The functions that
 * touch the file check the id before they build a path from it.
 */
#include "core/services/promo_store.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <fmt/core.h>

#include "engine/render/texture.h"
#include "platform/platform.h"

namespace mirt::PavikCrossPromo::SaveValues {
namespace {

platform::Store& Preferences() { return platform::Services().GetPreferences(); }

std::string ClickedKey(std::string_view appId) { return fmt::format("PromoClicked{}", appId); }
std::string VersionKey(std::string_view appId) { return fmt::format("PromoVersion{}", appId); }

// The file is a PNG, whatever its name says.
std::string ImagePath(std::string_view appId) {
  return fmt::format("{}/{}PromoImage.jpg", platform::Services().GetDataFolder(), appId);
}

// A slash is not in the set, so an id cannot name another folder: even `..` only gives the file
// name `..PromoImage.jpg`.
bool IsIdCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

}  // namespace

bool IsValidAppId(std::string_view appId) {
  return !appId.empty() && std::ranges::all_of(appId, IsIdCharacter);
}

bool SaveTexture(const Bitmap& image, std::string_view appId) {
  if (!IsValidAppId(appId)) return false;
  const std::string path = ImagePath(appId);
  if (WritePng(path, image)) return true;
  // Half a file would count as downloaded.
  std::remove(path.c_str());
  return false;
}

std::shared_ptr<const Texture> LoadSprite(std::string_view appId) {
  // A refused id ends like an unreadable file, with no picture.
  auto image = IsValidAppId(appId) ? ReadPng(ImagePath(appId), kLargestImageSide) : std::nullopt;
  if (!image) return nullptr;
  // Done in memory after each read, because `SaveTexture` writes the picture just as it is handed
  // in.
  Premultiply(*image);
  return std::make_shared<Texture>(std::move(*image));
}

bool IsTextureDownloaded(std::string_view appId) {
  // With an error code the check does not throw on a file system error, which then counts as not
  // downloaded.
  std::error_code ignored;
  return IsValidAppId(appId) && std::filesystem::is_regular_file(ImagePath(appId), ignored);
}

void SaveClicked(std::string_view appId, bool isClicked) {
  Preferences().Set(ClickedKey(appId), isClicked ? 1 : 0);
}

bool LoadClicked(std::string_view appId) { return Preferences().GetInt(ClickedKey(appId)) == 1; }

void SaveVersion(std::string_view appId, int version) {
  Preferences().Set(VersionKey(appId), version);
}

int LoadVersion(std::string_view appId) { return Preferences().GetInt(VersionKey(appId)); }

}  // namespace mirt::PavikCrossPromo::SaveValues
