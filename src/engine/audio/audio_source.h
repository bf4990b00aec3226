#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace mirt {

// Plays its clip, and any number of effects over it, on real time. All of them stop when it is
// disabled or destroyed, and on an inactive object nothing starts.
class AudioSource : public Component {
 public:
  explicit AudioSource(AudioGroup output = AudioGroup::Effects) : group(output) {}

  // Starts `clip` from its beginning, or goes on with it after `Pause`.
  void Play();
  // The effect keeps the pitch that the source has now. Copies started in one frame sound as one.
  void PlayOnce(Sound sound, float volumeScale = 1);
  // Holds the clip; effects ring out.
  void Pause();
  // The clip and the effects.
  void Stop();
  // The clip or an effect. Counted in frames, so it is the same in every run, heard or not.
  bool IsPlaying() const;

  void OnDisable() override { Stop(); }

  Sound clip;
  bool loop = false;
  float volume = 1;
  float pitch = 1;  // A factor of speed.
  AudioGroup group;
};

}  // namespace mirt
