/*
 * Wraps libvorbisfile for decoding in pieces. A failed open leaves the handle null, and then
 * `Read` gives 0 bytes and the destructor has nothing to clear.
 */
#include "engine/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace mirt {

OggReader::OggReader(const std::string& path) : file_(std::make_unique<OggVorbis_File>()) {
  if (ov_fopen(path.c_str(), file_.get()) != 0) file_ = nullptr;
}

OggReader::~OggReader() {
  if (file_) ov_clear(file_.get());
}

int OggReader::Channels() const { return ov_info(file_.get(), -1)->channels; }

int OggReader::Rate() const { return static_cast<int>(ov_info(file_.get(), -1)->rate); }

float OggReader::Seconds() const { return static_cast<float>(ov_time_total(file_.get(), -1)); }

std::size_t OggReader::Read(std::span<char> bytes, bool loops) {
  std::size_t filled = 0;
  bool hasJustRewound = false;
  // `ov_read` often returns less than it was asked for, so it is called until the span is full.
  while (file_ && filled < bytes.size()) {
    const long count = ov_read(file_.get(), &bytes[filled], static_cast<int>(bytes.size() - filled),
                               /*bigendianp=*/0, /*word=*/2, /*sgned=*/1, nullptr);
    // A gap in the data; decoding can go on behind it.
    if (count == OV_HOLE) continue;
    if (count > 0) {
      filled += count;
    } else if (!loops || hasJustRewound || ov_pcm_seek(file_.get(), 0) != 0) {
      break;
    }
    // Two fruitless reads with a rewind between them end the loop, so a file without samples
    // cannot spin forever.
    hasJustRewound = count <= 0;
  }
  return filled;
}

}  // namespace mirt
