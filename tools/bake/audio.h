#pragma once

#include <string>

// Both throw `DataError`, give the same bytes every time and may run on many threads at once.
// docs/content.md describes the sources.
namespace mirt::bake {

// A `.sound` recipe to a mono 16-bit .wav at 44.1 kHz.
void BakeSound(const std::string& source, const std::string& output);

// An `.abc` tune to a stereo .ogg that loops with no seam.
void BakeTune(const std::string& source, const std::string& output);

}  // namespace mirt::bake
