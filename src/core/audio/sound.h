#pragma once

#include "core/audio/clips.h"

// What the game asks of its one sound player, `ManagerSound`: `PlaySound(acSound_Hit)`.
namespace mirt {

// Effects overlap, unless `isStopCurrent` cuts off those that are playing.
void PlaySound(Sound clip, bool isStopCurrent = false);
void PlayClick();
// One effect loops at a time.
void PlaySoundLoop(Sound clip);
void StopSoundLoop();
// Fades the effects out, then plays `clipNext` if there is one.
void FadeOutAndStop(float fadeDuration, Sound clipNext = {});

// Fades over to the tune. Asking for the one that was started last does nothing, even if it has
// been stopped since.
void PlayMusic(Sound clip, bool isLoop = true, bool isDelay = false);
void PlayMusicVTTank();
void StopMusic(bool isFade);
void ResumeMusic(bool isFade);

// Applies both settings of `GB`.
void UpdateVolumeMixer();
// From 0, silence, to 1.
void UpdateVolumeMixerMusic(float value);
void UpdateVolumeMixerSound(float value);

}  // namespace mirt
