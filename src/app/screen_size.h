#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"

namespace mirt {

inline constexpr const char* kScreenSizeRule = "expected WxH, from 320x240 to 7680x4320";

// Reads "1280x720" and gives the largest screen that fits into it.
std::optional<Vec2> ParseScreenSize(const std::string& text);

// The largest screen of a shape from 4:3 to 20:9 that fits into `room`.
Vec2 ScreenWithin(Vec2 room);

}  // namespace mirt
