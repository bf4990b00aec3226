/*
 * Keeps a list of voices and moves them by the frame clock, so what counts as playing does not
 * depend on a device. The play calls add voices, and `Update` drops those that are done before it
 * advances the rest and passes their settings to their channels. A source has at most one clip
 * voice, which `ClipOf` finds, beside its effect voices.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "engine/time/clock.h"

namespace mirt {
namespace {

constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 4;

std::optional<Mixer> mixer;

}  // namespace

Mixer& TheMixer() { return mixer ? *mixer : mixer.emplace(); }

void ResetMixer() { mixer.reset(); }

bool Mixer::Open(AudioDevice::Kind kind) {
  // A device that is already open is kept, whatever `kind` asks for. Silence may have been set
  // before there was a device, so it is applied here.
  if (!device_) device_ = AudioDevice::Open(kind);
  if (device_) device_->SetSilent(silencedBy_.any());
  return device_ != nullptr;
}

void Mixer::SetSilenced(Reason reason, bool isSilenced) {
  // Each reason has its own bit, so showing the window again does not undo a mute.
  silencedBy_[static_cast<int>(reason)] = isSilenced;
  if (device_) device_->SetSilent(silencedBy_.any());
}

void Mixer::PlayClip(const AudioSource& source) {
  if (Voice* old = ClipOf(source)) {
    // Only a held clip with the same sound goes on, and adds nothing to the history. One that is
    // playing, over or changed is dropped and starts from zero.
    if (std::exchange(old->isPaused, false) && old->sound == FindSound(source.clip)) return;
    voices_.erase(voices_.begin() + (old - voices_.data()));
  }
  if (const SoundData* sound = Announce(source.clip)) voices_.push_back({source, sound});
}

void Mixer::PlayEffect(const AudioSource& source, Sound sound, float volumeScale) {
  // Comes before the search for a twin, so merged copies still enter the history.
  const SoundData* effect = Announce(sound);
  if (!effect) return;
  // Copies that start together would only add up to one far too loud.
  for (Voice& twin : voices_) {
    // `isNew` lasts until the first `Advance`, so only copies asked for between two updates merge.
    // Volumes 0.4 and 0.7 sound once at 0.7, with the pitch of the first.
    if (twin.isNew && twin.isEffect && twin.sound == effect && twin.source == &source) {
      twin.effectVolume = std::max(twin.effectVolume, volumeScale);
      return;
    }
  }
  MakeRoomFor(*effect);
  voices_.push_back({.source = source,
                     .sound = effect,
                     .isEffect = true,
                     .effectVolume = volumeScale,
                     .effectPitch = source.pitch});
}

void Mixer::PauseClip(const AudioSource& source) {
  Voice* voice = ClipOf(source);
  // Holding a clip that is over would make the next `PlayClip` resume it instead of starting it
  // again.
  if (voice && !voice->isOver) voice->isPaused = true;
}

void Mixer::Stop(const AudioSource& source) {
  std::erase_if(voices_, [&](const Voice& voice) { return voice.source == &source; });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(voices_, [&](const Voice& voice) {
    return voice.source == &source && !voice.isPaused && !voice.isOver;
  });
}

void Mixer::Update() {
  // Must come before `Advance`, which dereferences the source. An ended voice with a channel waits
  // until the device has finished too.
  std::erase_if(voices_, [](const Voice& voice) {
    return !voice.source || (voice.isOver && (!voice.channel || voice.channel->IsFinished()));
  });
  for (Voice& voice : voices_) Advance(voice);
}

Mixer::Voice* Mixer::ClipOf(const AudioSource& source) {
  const auto found = std::ranges::find_if(
      voices_, [&](const Voice& voice) { return voice.source == &source && !voice.isEffect; });
  return found == voices_.end() ? nullptr : &*found;
}

const SoundData* Mixer::Announce(Sound sound) {
  const SoundData* data = FindSound(sound);
  if (data) history_.push_back({sound, RealTime()});
  if (history_.size() > kHistoryLength) history_.pop_front();
  return data;
}

// The effect nearest to its end makes way, so a shower of coins never cuts off a fanfare.
void Mixer::MakeRoomFor(const SoundData& effect) {
  // Removes one voice if at least `most` of them count. The others rank as infinitely far from
  // their end, so they are not chosen.
  const auto limit = [this](int most, auto counts) {
    const auto secondsLeft = [&](const Voice& voice) {
      return counts(voice) ? voice.sound->seconds - voice.seconds : HUGE_VAL;
    };
    if (std::ranges::count_if(voices_, counts) < most) return;
    voices_.erase(std::ranges::min_element(voices_, {}, secondsLeft));
  };
  const auto isLiveEffect = [](const Voice& voice) { return voice.isEffect && !voice.isOver; };
  limit(kMostCopies,
        [&](const Voice& voice) { return isLiveEffect(voice) && voice.sound == &effect; });
  limit(kMostEffects, isLiveEffect);
}

void Mixer::Advance(Voice& voice) {
  const AudioSource& source = *voice.source;
  // Volume is clamped before the group's gain: 1 * 1.5 in a group at 0.5 gives 0.5, not 0.75.
  const Channel::Settings settings{
      .gain = Clamp01(source.volume * voice.effectVolume) * GainOf(source.group),
      .pitch =
          Clamp(voice.isEffect ? voice.effectPitch : source.pitch, kLowestPitch, kHighestPitch),
      .loops = source.loop && !voice.isEffect && !voice.isOver,
      .isPaused = voice.isPaused};

  // A new voice stays at zero for its first update, as the frame time measured then passed before
  // it began.
  if (!std::exchange(voice.isNew, false) && !voice.isPaused) {
    voice.seconds += RealFrameSeconds() * settings.pitch;
  }
  // Keeps the remainder: 10.3 seconds into a 10 second loop becomes 0.3, so a looping voice is not
  // over.
  if (settings.loops) voice.seconds = std::fmod(voice.seconds, voice.sound->seconds);
  voice.isOver = voice.seconds >= voice.sound->seconds;

  if (device_ && !voice.channel) voice.channel = device_->NewChannel(*voice.sound);
  if (voice.channel) voice.channel->Update(settings);
}

}  // namespace mirt
