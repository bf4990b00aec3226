/*
 * Plays music through one source and effects through two more, one for single shots and one for a
 * loop, all on a lasting object. A change of tune passes through a chain: PlayMusic waits,
 * SwitchMusic fades the old tune out and swaps the clip, and ResumeMusic starts the new one and
 * fades it in. The fades scale the music source's volume by the setting in GB, and
 * acMusic_CurrentPlaying remembers the tune that was set last.
 */
#include "core/audio/manager_sound.h"

#include "core/audio/clips.h"
#include "core/state/gb.h"
#include "core/utils/delay.h"
#include "engine/scene/scene.h"
#include "kit/buttons.h"

namespace mirt {
namespace {

constexpr float kMusicDelay = 0.5f;

}  // namespace

ManagerSound& ManagerSound::Instance() {
  static Handle<ManagerSound> instance;
  if (!instance) instance = LastingRoot().AddChild("ManagerSound").Add<ManagerSound>();
  return *instance;
}

void ManagerSound::OnAttach() {
  musicSource_ = Object().Add<AudioSource>(AudioGroup::Music);
  effectSource_ = Object().Add<AudioSource>();
  effectSourceLoop_ = Object().Add<AudioSource>();
  effectSourceLoop_->loop = true;
  kit::Pressed().Connect(*this, &ManagerSound::ClickIfSilent);
}

// Every press is heard, also one whose action has no sound of its own.
void ManagerSound::ClickIfSilent() {
  // The click plays only when the latest sound is older than the present moment, so a press that
  // has already made a sound gets no second one.
  if (PlayedSounds().empty() || PlayedSounds().back().time < RealTime()) {
    PlaySound(acSound_Click, false);
  }
}

void ManagerSound::PlaySound(Sound clip, bool isStopCurrent) {
  if (isStopCurrent) effectSource_->Stop();
  effectSource_->PlayOnce(clip);
}

void ManagerSound::PlaySoundLoop(Sound clip) {
  StopSoundLoop();
  effectSourceLoop_->clip = clip;
  effectSourceLoop_->Play();
}

Routine ManagerSound::FadeOutAndStop(float fadeDuration, Sound clipNext) {
  // A duration of 0 skips the loop, so the division below never meets a 0.
  for (float left = fadeDuration; left > 0;) {
    left -= FrameSeconds();
    effectSource_->volume = Clamp01(left / fadeDuration);
    co_await NextFrame();
  }
  effectSource_->Stop();
  // The fade left the volume at 0, and the next clip plays on this same source.
  effectSource_->volume = 1;
  if (clipNext) effectSource_->PlayOnce(clipNext);
}

void ManagerSound::PlayMusic(Sound clip, bool isLoop, bool isDelay) {
  if (clip == acMusic_CurrentPlaying) return;
  DoDelay(*this, isDelay ? kMusicDelay : 0,
          [this, clip, isLoop] { StartRoutine(SwitchMusic(clip, isLoop)); });
}

Routine ManagerSound::SwitchMusic(Sound clip, bool isLoop) {
  // Waits until the old tune has faded and stopped, since both tunes share one source and its clip
  // is about to be replaced.
  if (musicSource_->IsPlaying()) co_await StartFade(false);
  musicSource_->clip = acMusic_CurrentPlaying = clip;
  musicSource_->loop = isLoop;
  ResumeMusic(true);
}

void ManagerSound::StopMusic(bool isFade) {
  if (isFade) {
    StartRoutine(StartFade(false));
  } else {
    musicSource_->Stop();
  }
}

void ManagerSound::ResumeMusic(bool isFade) {
  if (!musicSource_->clip) return;
  musicSource_->volume = GB.settingMusicDetail;
  if (isFade) StartRoutine(StartFade(true));
  musicSource_->Play();
}

void ManagerSound::SetMusicVolume(float value) {
  SetGroupGain(AudioGroup::Music, value);
  // The source follows too, or a tune that faded in while the setting was 0 could never be heard.
  musicSource_->volume = value;
}

Routine ManagerSound::StartFade(bool isFadeIn) {
  const float duration = isFadeIn ? DURATION_FADE_IN : DURATION_FADE_OUT;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += FrameSeconds();
    const float done = Clamp01(elapsed / duration);
    // The setting is read again each frame, so a change during a fade counts at once. With a
    // setting of 0.5, 0.35 s into the fade-in of 0.7 s, `done` is 0.5 and the volume 0.25.
    musicSource_->volume = GB.settingMusicDetail * (isFadeIn ? done : 1 - done);
    co_await NextFrame();
  }
  if (!isFadeIn) musicSource_->Stop();
}

}  // namespace mirt
