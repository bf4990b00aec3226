/*
 * Checks a typed window size and trims it to a shape the game supports.
 */
#include "app/screen_size.h"

#include <cstdio>

namespace mirt {
namespace {

constexpr Box kSizes{{320, 240}, {7680, 4320}};
constexpr float kSquarest = 4.0f / 3;
constexpr float kWidest = 20.0f / 9;

}  // namespace

std::optional<Vec2> ParseScreenSize(const std::string& text) {
  int width = 0;
  int height = 0;
  char excess = 0;
  // The trailing %c catches leftovers: "1280x720p" fills three fields and is refused. Five digits
  // at most keep the numbers within int.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &excess) != 2) return std::nullopt;
  const Vec2 size(width, height);
  return kSizes.Contains(size) ? std::optional(ScreenWithin(size)) : std::nullopt;
}

// Only one side ever shrinks: 2400x1000 becomes 2222x1000, as 1000 * 20 / 9 is about 2222, while
// 1280x720 stays whole.
Vec2 ScreenWithin(Vec2 room) {
  return {std::fmin(room.x, std::round(room.y * kWidest)),
          std::fmin(room.y, std::round(room.x / kSquarest))};
}

}  // namespace mirt
