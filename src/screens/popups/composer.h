#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"

namespace mirt {

// A social network's own way of sharing.
struct Composer {
  std::string_view name;
  std::string_view analyticValue;
  bool takesText;
};

inline constexpr Composer kFacebook{"Facebook", "shareFb", false};
inline constexpr Composer kTwitter{"Twitter", "shareTt", true};
inline constexpr Composer kWhatsApp{"WhatsApp", "shareWa", true};

// The action runs only for a post that was completed. Otherwise the player is told what is wrong.
void Compose(const Composer& composer, std::string text, std::string png, Action onShared);

}  // namespace mirt
