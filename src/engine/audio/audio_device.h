#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace mirt {

struct SoundData;

// One sound on its way to the device. Destroying it cuts the sound off.
class Channel {
 public:
  struct Settings {
    float gain;
    float pitch;
    bool loops;
    bool isPaused;
  };

  virtual ~Channel() = default;

  // Every frame. The first call starts the sound.
  virtual void Update(const Settings& settings) = 0;
  virtual bool IsFinished() const = 0;
};

// The OpenAL output, with its limiter on. There is one at a time, and it outlives its channels.
class AudioDevice {
 public:
  enum class Kind { Default, Loopback };

  // Null when there is no such device.
  static std::unique_ptr<AudioDevice> Open(Kind kind);
  ~AudioDevice();

  std::unique_ptr<Channel> NewChannel(const SoundData& sound);
  void SetSilent(bool isSilent);
  // Empty unless it is a loopback device.
  std::vector<float> Render(int frames) const;

 private:
  struct Handles;

  AudioDevice();

  std::unique_ptr<Handles> handles_;
  std::unordered_map<const SoundData*, unsigned> buffers_;
};

}  // namespace mirt
