#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/sound_data.h"
#include "engine/base/handle.h"

namespace mirt {

class AudioSource;

// Knows what is playing and how far it has got, by the frame clock alone. The device, if there is
// one, follows at the end of each frame.
class Mixer {
 public:
  static constexpr int kMostEffects = 24;
  static constexpr int kMostCopies = 5;
  static constexpr int kHistoryLength = 500;

  enum class Reason { Muted, Hidden };

  bool Open(AudioDevice::Kind kind);
  const AudioDevice* Device() const { return device_.get(); }
  void SetSilenced(Reason reason, bool isSilenced);
  float& GainOf(AudioGroup group) { return groupGains_[static_cast<int>(group)]; }

  void PlayClip(const AudioSource& source);
  void PlayEffect(const AudioSource& source, Sound sound, float volumeScale);
  void PauseClip(const AudioSource& source);
  void Stop(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;
  const std::deque<PlayedSound>& History() const { return history_; }

  void Update();

 private:
  struct Voice {
    Handle<const AudioSource> source;
    const SoundData* sound;
    bool isEffect = false;
    float effectVolume = 1;
    float effectPitch = 1;
    double seconds = 0;
    bool isNew = true;
    bool isPaused = false;
    // Ended as far as the game can tell. The device runs a little behind, and may finish it.
    bool isOver = false;
    std::unique_ptr<Channel> channel;
  };

  Voice* ClipOf(const AudioSource& source);
  const SoundData* Announce(Sound sound);
  void MakeRoomFor(const SoundData& effect);
  void Advance(Voice& voice);

  std::unique_ptr<AudioDevice> device_;
  std::vector<Voice> voices_;  // Oldest first.
  std::array<float, 2> groupGains_{1, 1};
  std::bitset<2> silencedBy_;
  std::deque<PlayedSound> history_;
};

Mixer& TheMixer();
// Closes the device and forgets everything.
void ResetMixer();

}  // namespace mirt
