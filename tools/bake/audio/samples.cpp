/*
 * Supplies the arithmetic on sample buffers that the audio baking builds on: lengths, levels,
 * mixing and looping. Nothing is clipped on the way, as floats may pass full scale. `EncodeWav`
 * comes last and needs samples from -1 to 1, since it keeps the low 16 bits without a check.
 */
#include "bake/audio/samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/math.h"

namespace mirt::bake {

std::size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Amplify(Samples& samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

void MixInto(Samples& mix, const Samples& part, std::size_t start, float gain) {
  mix.resize(std::max(mix.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

void FoldIntoLoop(Samples& samples, std::size_t length) {
  // Wraps as often as needed: with a length of 4, samples 5 and 9 both land on 1.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  // A sound shorter than the loop gets silence at its end.
  samples.resize(length);
}

std::string EncodeWav(std::span<const Samples> channels) {
  constexpr int kPcm = 1;
  // The first channel sets the length, so the others must not be shorter.
  const std::size_t frames = channels.front().size();
  const std::size_t frameBytes = channels.size() * 2;
  std::string bytes;
  const auto put = [&bytes](std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  bytes += "RIFF";
  // The 36 bytes are the header after this field: 4 of "WAVE", 24 of format and 8 that open the
  // data.
  put(36 + frames * frameBytes, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(kPcm, 2);
  put(channels.size(), 2);
  put(kSampleRate, 4);
  put(kSampleRate * frameBytes, 4);
  put(frameBytes, 2);
  put(16, 2);
  bytes += "data";
  put(frames * frameBytes, 4);
  for (std::size_t i = 0; i < frames; ++i) {
    // The low two bytes of a negative number are its 16-bit form: -1 becomes -32767, stored as 01
    // 80.
    for (const Samples& channel : channels) put(RoundToInt(channel[i] * INT16_MAX), 2);
  }
  return bytes;
}

}  // namespace mirt::bake
