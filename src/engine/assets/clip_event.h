#pragma once

#include <string_view>

namespace mirt {

// A named moment of a clip.
struct ClipEvent {
  std::string_view name;
  float seconds = 0;
};

}  // namespace mirt
