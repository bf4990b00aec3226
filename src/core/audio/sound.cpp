/*
 * Free functions that pass each request on to the one ManagerSound, so that callers need not know
 * the component. The volume functions split: music goes through the player, effects straight to
 * their group's gain.
 */
#include "core/audio/sound.h"

#include "core/audio/manager_sound.h"
#include "core/state/gb.h"
#include "engine/base/random.h"

namespace mirt {

void PlaySound(Sound clip, bool isStopCurrent) {
  ManagerSound::Instance().PlaySound(clip, isStopCurrent);
}

void PlayClick() { PlaySound(acSound_Click); }

void PlaySoundLoop(Sound clip) { ManagerSound::Instance().PlaySoundLoop(clip); }

void StopSoundLoop() { ManagerSound::Instance().StopSoundLoop(); }

void FadeOutAndStop(float fadeDuration, Sound clipNext) {
  ManagerSound& player = ManagerSound::Instance();
  // The routine is started on the player and not on the caller, so the fade goes on when the
  // caller's scene ends.
  player.StartRoutine(player.FadeOutAndStop(fadeDuration, clipNext));
}

void PlayMusic(Sound clip, bool isLoop, bool isDelay) {
  ManagerSound::Instance().PlayMusic(clip, isLoop, isDelay);
}

void PlayMusicVTTank() {
  static constexpr Sound kTunes[] = {acMusic_Mirt_Adventure_1, acMusic_Mirt_Adventure_2,
                                     acMusic_Mirt_Adventure_3, acMusic_Mirt_Adventure_4};
  // The tune loops and starts without the extra delay, by PlayMusic's defaults. Drawing the tune
  // that was set last changes nothing.
  PlayMusic(DecorationRandom().Pick(kTunes));
}

void StopMusic(bool isFade) { ManagerSound::Instance().StopMusic(isFade); }

void ResumeMusic(bool isFade) { ManagerSound::Instance().ResumeMusic(isFade); }

void UpdateVolumeMixer() {
  UpdateVolumeMixerMusic(GB.settingMusicDetail);
  UpdateVolumeMixerSound(GB.settingSoundDetail);
}

// Goes through the player because the music source's own volume has to change along with the
// group's gain.
void UpdateVolumeMixerMusic(float value) { ManagerSound::Instance().SetMusicVolume(value); }

void UpdateVolumeMixerSound(float value) { SetGroupGain(AudioGroup::Effects, value); }

}  // namespace mirt
