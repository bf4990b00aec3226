/*
 * Converts between PNG data and RGBA bitmaps through libpng's simplified interface, and multiplies
 * colours by their alpha. The file functions wrap the memory ones, and failure comes back as an
 * empty result or false.
 */
#include "engine/assets/bitmap.h"

#include <cstdio>

#include <png.h>

#include "engine/base/files.h"

namespace mirt {

std::optional<Bitmap> DecodePng(std::string_view bytes, int maxSide) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  const auto limit = static_cast<png_uint_32>(maxSide);
  // The size is known before the pixels are decoded, so an oversized picture is refused before its
  // memory is allocated.
  if (image.width > limit || image.height > limit) {
    // Leaving early must free libpng's read state; `png_image_finish_read` frees it by itself,
    // even when it fails.
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
    return std::nullopt;
  }
  return bitmap;
}

std::optional<Bitmap> ReadPng(const std::string& path, int maxSide) {
  const auto bytes = ReadFile(path);
  return bytes ? DecodePng(*bytes, maxSide) : std::nullopt;
}

std::string EncodePng(const Bitmap& bitmap) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (bitmap.pixels.empty()) return {};
  // An upper bound; the write replaces `size` with the bytes really used, and the string is cut to
  // that.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0,
                                 nullptr)) {
    return {};
  }
  bytes.resize(size);
  return bytes;
}

bool WritePng(const std::string& path, const Bitmap& bitmap) {
  const std::string bytes = EncodePng(bitmap);
  std::FILE* file = bytes.empty() ? nullptr : std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool isWritten = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Closing comes first so that the file is closed after a short write too; its result also
  // reveals a failed flush.
  return std::fclose(file) == 0 && isWritten;
}

void Premultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. A second call
    // would darken the picture again.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
  }
}

}  // namespace mirt
