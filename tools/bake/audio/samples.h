#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace mirt::bake {

inline constexpr int kSampleRate = 44100;

// One channel, with full scale at 1.
using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);
float FromDecibels(float decibels);
float Peak(std::span<const float> samples);

void Amplify(Samples& samples, float gain);
// `mix` grows as far as it must.
void MixInto(Samples& mix, const Samples& part, std::size_t start, float gain);
// Makes it `length` long. What rings on after that is added to the start, as a loop would play it.
void FoldIntoLoop(Samples& samples, std::size_t length);

// The bytes of a 16-bit .wav file.
std::string EncodeWav(std::span<const Samples> channels);

}  // namespace mirt::bake
