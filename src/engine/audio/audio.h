#pragma once

#include <deque>
#include <vector>

#include "engine/assets/asset_name.h"

namespace mirt {

enum class AudioGroup { Music, Effects };

// A plain factor from 0, silence, to 1.
void SetGroupGain(AudioGroup group, float gain);
float GroupGain(AudioGroup group);
// Everything goes on playing, unheard.
void SetMuted(bool isMuted);

struct PlayedSound {
  Sound sound;
  double time;  // Real seconds since launch.
};

// The last few hundred sounds and tunes that were asked to play, oldest first.
const std::deque<PlayedSound>& PlayedSounds();

// Driven by the app and the frame loop. Until a device is opened the game plays in silence, and it
// cannot tell the difference.
namespace audio {

inline constexpr int kLoopbackRate = 44100;

// Both last until the engine ends. False when there is no such device.
bool OpenDefaultDevice();
bool OpenLoopbackDevice();
// The next stretch of the loopback device's mix, left and right in turn.
std::vector<float> RenderLoopback(int frames);

// A hidden window is silent.
void SetWindowHidden(bool isHidden);

void Update();
void Reset();

}  // namespace audio
}  // namespace mirt
