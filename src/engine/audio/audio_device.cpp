/*
 * Turns the mixer's voices into OpenAL sources. `Open` makes one context current, and all later
 * calls work in it. `NewChannel` then goes by the form of the sound: channels of an effect share
 * one cached buffer, while a tune is decoded into a ring of buffers that move between an idle list
 * and the source's queue. Channels must be destroyed before the device, whose context and buffers
 * they use.
 */
#include "engine/audio/audio_device.h"

#include <array>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio.h"
#include "engine/audio/ogg_reader.h"
#include "engine/audio/sound_data.h"

namespace mirt {
namespace {

// Two seconds of music wait in the queue, which carries it over the longest scene load.
constexpr int kStreamBuffers = 8;
// A quarter of a second of 16-bit stereo at 44100 Hz: 44100 bytes / 4 bytes a frame = 11025
// frames. A multiple of 4 keeps a piece from ending inside a frame.
constexpr std::size_t kStreamBufferBytes = 44100;

// OpenAL copies the samples, so the caller may drop them at once, as `QueuePiece` does with its
// local array.
void Fill(ALuint buffer, const SoundData& sound, const char* samples, std::size_t bytes) {
  alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
               static_cast<ALsizei>(bytes), sound.rate);
}

class AlSource {
 public:
  AlSource() {
    alGenSources(1, &id);
    alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  // A copy would delete the same source twice.
  AlSource(const AlSource&) = delete;
  ~AlSource() { alDeleteSources(1, &id); }

  ALint Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(id, property, &value);
    return value;
  }
  bool IsSounding() const { return Get(AL_SOURCE_STATE) == AL_PLAYING; }

  // Plays only a source that is not sounding, since `alSourcePlay` on a playing one starts it
  // over. After a pause the same call goes on from where it was held.
  void Apply(const Channel::Settings& settings, bool hasMoreToPlay) const {
    alSourcef(id, AL_GAIN, settings.gain);
    alSourcef(id, AL_PITCH, settings.pitch);
    if (settings.isPaused) {
      alSourcePause(id);
    } else if (hasMoreToPlay && !IsSounding()) {
      alSourcePlay(id);
    }
  }

  ALuint id = 0;
};

class EffectChannel final : public Channel {
 public:
  explicit EffectChannel(ALuint buffer) {
    alSourcei(source_.id, AL_BUFFER, static_cast<ALint>(buffer));
  }

  void Update(const Settings& settings) override {
    alSourcei(source_.id, AL_LOOPING, settings.loops);
    // A new source is "initial" and a held one "paused", so both may start. A stopped one has
    // reached its end and must not be started again by the next frame's call.
    source_.Apply(settings, source_.Get(AL_SOURCE_STATE) != AL_STOPPED);
  }
  bool IsFinished() const override { return !source_.IsSounding(); }

 private:
  AlSource source_;
};

class StreamChannel final : public Channel {
 public:
  // Keeps a reference to `sound`, which has to outlive the channel. Nothing is decoded until the
  // first `Update`.
  explicit StreamChannel(const SoundData& sound) : sound_(sound), reader_(sound.streamPath) {
    alGenBuffers(kStreamBuffers, buffers_.data());
    idle_.assign(buffers_.begin(), buffers_.end());
  }
  // OpenAL refuses to delete a buffer that is still attached to a source, so the queue is stopped
  // and detached first. The source itself goes afterwards, as a member.
  ~StreamChannel() override {
    alSourceStop(source_.id);
    alSourcei(source_.id, AL_BUFFER, AL_NONE);
    alDeleteBuffers(kStreamBuffers, buffers_.data());
  }

  void Update(const Settings& settings) override {
    for (int played = source_.Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
      alSourceUnqueueBuffers(source_.id, 1, &idle_.emplace_back());
    }
    // One piece a frame is enough to get ahead, and no frame pays for the whole queue.
    if (!idle_.empty()) QueuePiece(settings.loops);
    // Fewer idle buffers than there are in all means that something is queued. This also restarts
    // a source that ran dry during a long frame; once a tune has ended and all eight are idle, it
    // stays stopped.
    source_.Apply(settings, idle_.size() < buffers_.size());
  }
  // Also true of a paused source, so it only means the end once the voice's own clock has run out.
  bool IsFinished() const override { return !source_.IsSounding(); }

 private:
  void QueuePiece(bool loops) {
    std::array<char, kStreamBufferBytes> samples;
    const std::size_t bytes = reader_.Read(samples, loops);
    // At the end of the tune the buffer stays in the idle list. A last short piece is still
    // queued, with its own byte count.
    if (bytes == 0) return;
    Fill(idle_.back(), sound_, samples.data(), bytes);
    alSourceQueueBuffers(source_.id, 1, &idle_.back());
    idle_.pop_back();
  }

  const SoundData& sound_;
  OggReader reader_;
  AlSource source_;
  std::array<ALuint, kStreamBuffers> buffers_{};
  std::vector<ALuint> idle_;
};

}  // namespace

struct AudioDevice::Handles {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool isLoopback = false;
};

AudioDevice::AudioDevice() : handles_(std::make_unique<Handles>()) {}

std::unique_ptr<AudioDevice> AudioDevice::Open(Kind kind) {
  std::unique_ptr<AudioDevice> opened(new AudioDevice);
  auto& [device, context, isLoopback] = *opened->handles_;
  isLoopback = kind == Kind::Loopback;
  device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  // Whichever step fails, `opened` is destroyed on the way out and releases the handles that were
  // already set.
  if (!device) return nullptr;

  std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
  if (isLoopback) {
    attributes.insert(attributes.end(),
                      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                       ALC_FLOAT_SOFT, ALC_FREQUENCY, audio::kLoopbackRate});
  }
  // OpenAL reads the attribute list up to a zero.
  attributes.push_back(0);
  context = alcCreateContext(device, attributes.data());
  return context && alcMakeContextCurrent(context) ? std::move(opened) : nullptr;
}

AudioDevice::~AudioDevice() {
  // Deleting buffers needs the current context, so they go before it, and the device closes last.
  for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  if (handles_->context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(handles_->context);
  }
  if (handles_->device) alcCloseDevice(handles_->device);
}

std::unique_ptr<Channel> AudioDevice::NewChannel(const SoundData& sound) {
  if (sound.IsStreamed()) return std::make_unique<StreamChannel>(sound);
  // The key is the address, so a `SoundData` must stay in place for as long as the device lives.
  const auto [entry, isNew] = buffers_.try_emplace(&sound);
  if (isNew) {
    alGenBuffers(1, &entry->second);
    Fill(entry->second, sound, sound.samples.data(), sound.samples.size());
  }
  return std::make_unique<EffectChannel>(entry->second);
}

void AudioDevice::SetSilent(bool isSilent) { alListenerf(AL_GAIN, isSilent ? 0 : 1); }

std::vector<float> AudioDevice::Render(int frames) const {
  if (!handles_->isLoopback) return {};
  std::vector<float> mix(2 * static_cast<std::size_t>(frames));
  alcRenderSamplesSOFT(handles_->device, mix.data(), frames);
  return mix;
}

}  // namespace mirt
