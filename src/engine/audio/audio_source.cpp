/*
 * Passes each call to the mixer, with the source itself as the key to its voices; only the two
 * calls that start a sound check first that the source may play.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/scene_object.h"

namespace mirt {
namespace {

bool CanPlay(const AudioSource& source) { return source.IsEnabled() && source.Object().IsActive(); }

}  // namespace

void AudioSource::Play() {
  if (CanPlay(*this)) TheMixer().PlayClip(*this);
}

void AudioSource::PlayOnce(Sound sound, float volumeScale) {
  if (CanPlay(*this)) TheMixer().PlayEffect(*this, sound, volumeScale);
}

void AudioSource::Pause() { TheMixer().PauseClip(*this); }

void AudioSource::Stop() { TheMixer().Stop(*this); }

bool AudioSource::IsPlaying() const { return TheMixer().IsPlaying(*this); }

}  // namespace mirt
