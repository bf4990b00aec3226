#pragma once

#include <string>

#include "engine/assets/asset_name.h"

namespace mirt {

// A baked sound. An effect is held whole; a tune stays in its file.
struct SoundData {
  bool IsStreamed() const { return !streamPath.empty(); }

  int channels = 0;
  int rate = 0;
  float seconds = 0;
  std::string samples;  // Of 16 bits.
  std::string streamPath;
};

// Null for the empty name, and for a sound that cannot be loaded, which is logged once.
const SoundData* FindSound(Sound sound);

}  // namespace mirt
