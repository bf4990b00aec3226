/*
 * Builds the sprite name of a flag: "fr" gives "flags/fr".
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset_name.h"

namespace mirt {

inline Sprite FlagOf(std::string_view languageCode) {
  return Sprite::Named("flags/" + std::string(languageCode));
}

}  // namespace mirt
