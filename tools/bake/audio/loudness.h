#pragma once

#include <span>

#include "bake/audio/samples.h"

namespace mirt::bake {

// Nothing is baked with a higher peak, which leaves room for sounds to play together.
inline constexpr float kPeakLimitDecibels = -3;

// The mean square of the strongest stretch of that length.
float StrongestPower(const Samples& samples, std::size_t window);

// How loud the loudest stretch of that length is to the ear, in LUFS (after ITU-R BS.1770).
float Loudness(std::span<const Samples> channels, std::size_t window);

// Brings the loudness to `target`, or as near as the peak limit allows. False for silence.
[[nodiscard]] bool Level(std::span<Samples> channels, std::size_t window, float target);

}  // namespace mirt::bake
