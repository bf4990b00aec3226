#pragma once

#include <memory>
#include <string_view>

namespace mirt {

struct Bitmap;
class Texture;

// What is kept of each promoted app, outside the save file.
namespace PavikCrossPromo::SaveValues {

inline constexpr int kLargestImageSide = 2048;

// Whether an identifier from the network is fit to be part of a file's name and of a link. Nothing
// is stored or found under one that is not.
bool IsValidAppId(std::string_view appId);

[[nodiscard]] bool SaveTexture(const Bitmap& image, std::string_view appId);
// Null when the file is missing or damaged.
std::shared_ptr<const Texture> LoadSprite(std::string_view appId);
bool IsTextureDownloaded(std::string_view appId);

void SaveClicked(std::string_view appId, bool isClicked);
bool LoadClicked(std::string_view appId);
void SaveVersion(std::string_view appId, int version);
int LoadVersion(std::string_view appId);

}  // namespace PavikCrossPromo::SaveValues
}  // namespace mirt
