#pragma once

#include <optional>
#include <string_view>

namespace mirt {

// The standard easing curves. Each family has its three forms in the same order.
// clang-format off
enum class Ease {
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Linear,
  Hold,  // Stays at the start, then jumps at the end.
};
// clang-format on

// The curve's value for `t` from 0 to 1: exactly 0 and 1 at the two ends.
float Eased(Ease ease, float t);

// Reads a curve's name in a data file: "linear", "hold", "out-back", "in-out-sine"...
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace mirt
