/*
 * Loads sounds by name and keeps them in a cache, so that the mixer and the device can compare and
 * store plain pointers. The name's folder decides the form: music is only opened for its
 * properties and streamed later, anything else is read whole. Both loaders throw `DataError` on a
 * bad file.
 */
#include "engine/audio/sound_data.h"

#include <cstdint>
#include <cstring>

#include "engine/assets/asset_cache.h"
#include "engine/audio/ogg_reader.h"
#include "engine/base/files.h"

namespace mirt {
namespace {

// The one form of .wav file that the baker writes.
struct WavHeader {
  char riff[8];
  char waveFormat[12];
  std::uint16_t encoding;
  std::uint16_t channels;
  std::uint32_t rate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerFrame;
  std::uint16_t bitsPerSample;
  char data[4];
  std::uint32_t dataBytes;
};
// The header is copied straight from the file's bytes, so padding would shift its fields.
static_assert(sizeof(WavHeader) == 44);

// The "data" test comes first for a reason: a file too short for a header leaves it zeroed and
// fails there, before the subtraction at the end could wrap around.
bool IsPlayable(const WavHeader& header, std::size_t fileBytes) {
  return std::string_view(header.data, sizeof header.data) == "data" &&
         header.bitsPerSample == 16 && (header.channels == 1 || header.channels == 2) &&
         header.bytesPerFrame == 2 * header.channels && header.rate > 0 && header.dataBytes > 0 &&
         header.dataBytes <= fileBytes - sizeof header;
}

SoundData LoadEffect(const std::string& path) {
  const std::string bytes = ReadFile(path).value_or("");
  WavHeader header{};
  if (bytes.size() > sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
  if (!IsPlayable(header, bytes.size())) throw DataError(path + " is missing or damaged");
  // Rounds down to whole frames: 10 bytes of 16-bit stereo make 2 frames, and 8 bytes are kept.
  const std::size_t frames = header.dataBytes / header.bytesPerFrame;
  return {.channels = header.channels,
          .rate = static_cast<int>(header.rate),
          .seconds = static_cast<float>(frames) / header.rate,
          .samples = bytes.substr(sizeof header, frames * header.bytesPerFrame)};
}

SoundData LoadTune(const std::string& path) {
  OggReader reader(path);
  if (!reader.IsOpen()) throw DataError(path + " is missing or damaged");
  return {.channels = reader.Channels(),
          .rate = reader.Rate(),
          .seconds = reader.Seconds(),
          .streamPath = path};
}

SoundData Load(std::string_view name) {
  const std::string stem = AssetPath(name);
  return name.starts_with("music/") ? LoadTune(stem + ".ogg") : LoadEffect(stem + ".wav");
}

}  // namespace

const SoundData* FindSound(Sound sound) {
  static AssetCache<SoundData> cache(Load);
  return cache.Find(sound.name);
}

}  // namespace mirt
