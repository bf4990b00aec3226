#include "engine/assets/jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace mirt {
namespace {

// A small progressive file can hold enough scans to keep a decoder busy for minutes.
constexpr int kMostScans = 100;

[[noreturn]] void Abandon(j_common_ptr codec) {
  std::longjmp(*static_cast<std::jmp_buf*>(codec->client_data), 1);
}

// A warning means damaged data, which the library would fill in with grey.
void AbandonOnWarning(j_common_ptr codec, int level) {
  if (level < 0) Abandon(codec);
}

void LimitScans(j_common_ptr codec) {
  if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > kMostScans) Abandon(codec);
}

// The library leaves by a long jump, so whatever needs destroying belongs to the caller.
bool Decode(jpeg_decompress_struct& codec, std::string_view bytes, int maxSide, Bitmap& bitmap) {
  std::jmp_buf escape;
  jpeg_progress_mgr progress{.progress_monitor = LimitScans};
  codec.client_data = &escape;
  if (setjmp(escape)) return false;

  jpeg_create_decompress(&codec);
  codec.progress = &progress;
  jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&codec, TRUE);
  const auto width = static_cast<int>(codec.image_width);
  const auto height = static_cast<int>(codec.image_height);
  if (width > maxSide || height > maxSide) return false;

  codec.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&codec);
  bitmap = Bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    JSAMPROW row = &bitmap.At(0, y).r;
    jpeg_read_scanlines(&codec, &row, 1);
  }
  return true;
}

}  // namespace

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, int maxSide) {
  jpeg_error_mgr errors;
  jpeg_decompress_struct codec{};
  codec.err = jpeg_std_error(&errors);
  errors.error_exit = Abandon;
  errors.emit_message = AbandonOnWarning;

  Bitmap bitmap;
  const bool isSound = Decode(codec, bytes, maxSide, bitmap);
  jpeg_destroy_decompress(&codec);
  return isSound ? std::optional(std::move(bitmap)) : std::nullopt;
}

}  // namespace mirt
