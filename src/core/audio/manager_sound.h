/*
 * A component that owns the music and effect sources and mixes plain calls with routines, which
 * have to be run with StartRoutine or awaited.
 */
#pragma once

#include "engine/audio/audio_source.h"

namespace mirt {

// The sound player, which outlives the scenes. The game calls it through core/audio/sound.h.
class ManagerSound : public Component {
 public:
  // In seconds. SwitchMusic waits out the whole fade-out, so that time is also a gap before the
  // next tune.
  static constexpr float DURATION_FADE_IN = 0.7f;
  static constexpr float DURATION_FADE_OUT = 0.2f;

  // Made on first use.
  static ManagerSound& Instance();

  void PlaySound(Sound clip, bool isStopCurrent);
  void PlaySoundLoop(Sound clip);
  void StopSoundLoop() { effectSourceLoop_->Stop(); }
  Routine FadeOutAndStop(float fadeDuration, Sound clipNext);

  void PlayMusic(Sound clip, bool isLoop, bool isDelay);
  void StopMusic(bool isFade);
  void ResumeMusic(bool isFade);
  void SetMusicVolume(float value);
  const AudioSource& MusicSource() const { return *musicSource_; }

  // Set by SwitchMusic and left alone by StopMusic, so a stopped tune comes back through
  // ResumeMusic and not through PlayMusic.
  Sound acMusic_CurrentPlaying;

 private:
  void OnAttach() override;
  void ClickIfSilent();
  Routine SwitchMusic(Sound clip, bool isLoop);
  Routine StartFade(bool isFadeIn);

  // Filled in OnAttach; the methods use the handles without a check.
  Handle<AudioSource> musicSource_;
  Handle<AudioSource> effectSource_;
  Handle<AudioSource> effectSourceLoop_;
};

}  // namespace mirt
