#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace mirt {

// Decodes an Ogg Vorbis file, piece by piece, to 16-bit samples.
class OggReader {
 public:
  explicit OggReader(const std::string& path);
  ~OggReader();

  bool IsOpen() const { return file_ != nullptr; }
  // These three are only for an open file.
  int Channels() const;
  int Rate() const;
  float Seconds() const;

  // The number of bytes filled, which falls short only at the end.
  std::size_t Read(std::span<char> bytes, bool loops);

 private:
  std::unique_ptr<OggVorbis_File> file_;
};

}  // namespace mirt
