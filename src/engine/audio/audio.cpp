/*
 * Hands every call to one shared mixer, which is built on first use, so gains and silencing can be
 * set before any device is open.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/base/math.h"

namespace mirt {

void SetGroupGain(AudioGroup group, float gain) { TheMixer().GainOf(group) = Clamp01(gain); }

float GroupGain(AudioGroup group) { return TheMixer().GainOf(group); }

void SetMuted(bool isMuted) { TheMixer().SetSilenced(Mixer::Reason::Muted, isMuted); }

// The reference points into the mixer, so it must not be kept across `Reset`.
const std::deque<PlayedSound>& PlayedSounds() { return TheMixer().History(); }

namespace audio {

bool OpenDefaultDevice() { return TheMixer().Open(AudioDevice::Kind::Default); }

bool OpenLoopbackDevice() { return TheMixer().Open(AudioDevice::Kind::Loopback); }

std::vector<float> RenderLoopback(int frames) {
  // With no device the result is an empty vector, not a stretch of zeros.
  const AudioDevice* device = TheMixer().Device();
  return device ? device->Render(frames) : std::vector<float>();
}

void SetWindowHidden(bool isHidden) { TheMixer().SetSilenced(Mixer::Reason::Hidden, isHidden); }

void Update() { TheMixer().Update(); }

void Reset() { ResetMixer(); }

}  // namespace audio
}  // namespace mirt
