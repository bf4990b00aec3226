/*
 * Streams a zstd-compressed atlas page out of its file. `ReadPage` loads the compressed bytes, and
 * a single decompression stream then runs through the mip levels from the largest down, handing
 * each strip to the callback. The strips share one buffer that the next strip overwrites, so a
 * callback must copy or use the pixels before it returns.
 */
#include "engine/assets/page_reader.h"

#include <algorithm>
#include <memory>

#include <zstd.h>

#include "engine/assets/sprite_data.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace mirt {
namespace {

constexpr int kStripRows = 32;

class Unpacker {
 public:
  explicit Unpacker(std::string_view bytes) : input_{bytes.data(), bytes.size(), 0} {}

  // False when the data is damaged or ends too soon.
  bool Fill(std::span<Pixel> pixels) {
    ZSTD_outBuffer output{pixels.data(), pixels.size_bytes(), 0};
    while (output.pos < output.size) {
      // A call that neither reads nor writes means that the input has run out. Without this test,
      // a file that was cut short would keep the loop going for ever.
      const std::size_t progress = input_.pos + output.pos;
      if (ZSTD_isError(ZSTD_decompressStream(stream_.get(), &output, &input_))) return false;
      if (input_.pos + output.pos == progress) return false;
    }
    return true;
  }

 private:
  // Keeps its place between calls of `Fill`, so each call carries on where the last one ended. It
  // only points at the bytes, which must outlive the unpacker.
  ZSTD_inBuffer input_;
  std::unique_ptr<ZSTD_DCtx, std::size_t (*)(ZSTD_DCtx*)> stream_{ZSTD_createDCtx(), ZSTD_freeDCtx};
};

bool Unpack(std::string_view bytes, const AtlasPage& page, int levels,
            const std::function<void(const PageStrip&)>& take) {
  Unpacker unpacker(bytes);
  // Sized for the first level. A smaller level fills just the front of it, its rows packed at its
  // own width.
  Bitmap buffer(page.width, kStripRows);
  for (int level = 0; level < levels; ++level) {
    const int width = page.width >> level;
    const int height = page.height >> level;
    for (int top = 0; top < height; top += kStripRows) {
      // The last strip may be shorter: a level of 100 rows gives strips of 32, 32, 32 and 4.
      const int rows = std::min(kStripRows, height - top);
      const auto pixels = std::span(buffer.pixels).first(static_cast<std::size_t>(width) * rows);
      if (!unpacker.Fill(pixels)) return false;
      take({level, top, width, rows, pixels});
    }
  }
  return true;
}

}  // namespace

// On damage, the callback has already had the strips before it, so after false the caller must
// drop what it gathered.
bool ReadPage(const AtlasPage& page, int levels,
              const std::function<void(const PageStrip&)>& take) {
  const auto bytes = ReadFile(page.file);
  if (bytes && Unpack(*bytes, page, levels, take)) return true;
  LogError("The atlas page {} is missing or damaged", page.file);
  return false;
}

std::optional<Bitmap> LoadPage(const AtlasPage& page) {
  Bitmap bitmap(page.width, page.height);
  const auto copy = [&](const PageStrip& strip) {
    // Level 0 is as wide as the bitmap, so a strip's rows follow each other there just as they do
    // in the strip, and one copy does them all.
    std::ranges::copy(strip.pixels, &bitmap.At(0, strip.top));
  };
  return ReadPage(page, 1, copy) ? std::optional(std::move(bitmap)) : std::nullopt;
}

}  // namespace mirt
