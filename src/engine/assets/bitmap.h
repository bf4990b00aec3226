#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirt {

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// A picture in memory, row after row from the top. PNG files hold straight alpha; atlas pages are
// premultiplied.
struct Bitmap {
  static constexpr int kMaxSide = 8192;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  // Transparent.
  Bitmap(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Bitmap&) const = default;
};

// None for anything but a sound PNG of at most `maxSide` each way, so the bytes may be anyone's.
std::optional<Bitmap> DecodePng(std::string_view bytes, int maxSide = Bitmap::kMaxSide);
std::optional<Bitmap> ReadPng(const std::string& path, int maxSide = Bitmap::kMaxSide);

// Empty for a bitmap without pixels.
std::string EncodePng(const Bitmap& bitmap);
[[nodiscard]] bool WritePng(const std::string& path, const Bitmap& bitmap);

// From straight alpha to the form that textures have.
void Premultiply(Bitmap& bitmap);

}  // namespace mirt
