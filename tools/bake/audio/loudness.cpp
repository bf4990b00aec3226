/*
 * Measures a sound at its loudest and scales it to a target. Each channel is weighted on a copy,
 * the power of its strongest window is taken, and the powers are added up. `Level` turns the
 * distance from the target into one gain for all channels, which keeps their balance.
 */
#include "bake/audio/loudness.h"

#include <algorithm>
#include <cmath>

#include "bake/audio/filter.h"

namespace mirt::bake {
namespace {

constexpr float kSilenceLufs = -70;

// The ear's response: deaf to the lowest bass, and 4 dB keener above the shelf.
Samples Weighted(Samples samples) {
  constexpr float kBassHertz = 60;
  constexpr float kShelfHertz = 1500;
  constexpr float kShelfBoost = 0.585f;
  ApplyFilter(samples, FilterKind::HighPass, kBassHertz);
  const float follow = 1 - std::exp(-6.2832f * kShelfHertz / kSampleRate);
  float low = 0;
  for (float& sample : samples) {
    low += (sample - low) * follow;
    sample += (sample - low) * kShelfBoost;
  }
  return samples;
}

}  // namespace

float StrongestPower(const Samples& samples, std::size_t window) {
  double sum = 0;
  double strongest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sum += samples[i] * samples[i];
    if (i >= window) sum -= samples[i - window] * samples[i - window];
    strongest = std::max(strongest, sum);
  }
  // Divides by the whole window even for a shorter sound: 0.1 s in a window of 0.2 s counts as
  // half the power, 3 dB less.
  return static_cast<float>(strongest / static_cast<double>(window));
}

float Loudness(std::span<const Samples> channels, std::size_t window) {
  float power = 0;
  for (const Samples& channel : channels) power += StrongestPower(Weighted(channel), window);
  return -0.691f + 10 * std::log10(power);
}

bool Level(std::span<Samples> channels, std::size_t window, float target) {
  const float loudness = Loudness(channels, window);
  // Put this way round, the test also catches NaN, besides the minus infinity that zero power
  // gives.
  if (!(loudness > kSilenceLufs)) return false;
  float gain = FromDecibels(target - loudness);
  for (const Samples& channel : channels) {
    // If 4 dB (1.585) is wanted at a peak of 0.6, the limit of 0.708 holds the gain to 1.18.
    gain = std::min(gain, FromDecibels(kPeakLimitDecibels) / Peak(channel));
  }
  for (Samples& channel : channels) Amplify(channel, gain);
  return true;
}

}  // namespace mirt::bake
