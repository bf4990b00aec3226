/*
 * Cuts a sprite out of its page, turns its pixels to straight alpha and hands them to SDL as the
 * window's icon; a sprite that is not found, or a page that does not load, leaves the icon as it
 * was.
 */
#include "engine/window/icon.h"

#include <algorithm>

#include <SDL.h>

#include "engine/assets/page_reader.h"
#include "engine/assets/sprite_data.h"

namespace mirt {
namespace {

// Undoes premultiplied alpha: a channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The early
// return keeps zero out of the division, and the cap keeps a channel larger than its alpha within
// a byte.
Pixel WithStraightAlpha(Pixel pixel) {
  if (pixel.a == 0) return {};
  const auto restore = [&](int channel) {
    return static_cast<std::uint8_t>(std::min(255, channel * 255 / pixel.a));
  };
  return {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
}

Bitmap CutOut(const Bitmap& page, const Box& uv) {
  const Vec2 pageSize(page.width, page.height);
  const int left = RoundToInt(uv.min.x * pageSize.x);
  // The top row comes from `uv.max.y`, as v runs against the rows. On a page 1024 high, a max of
  // 0.25 and a min of 0.5 give 256 rows from row 256 on.
  const int top = RoundToInt(uv.max.y * pageSize.y);
  Bitmap piece(RoundToInt(uv.max.x * pageSize.x) - left, RoundToInt(uv.min.y * pageSize.y) - top);
  for (int y = 0; y < piece.height; ++y) {
    for (int x = 0; x < piece.width; ++x) {
      piece.At(x, y) = WithStraightAlpha(page.At(left + x, top + y));
    }
  }
  return piece;
}

}  // namespace

void SetIcon(SDL_Window& window, Sprite icon) {
  const SpriteData* sprite = FindSprite(icon);
  const std::optional<Bitmap> page = sprite ? LoadPage(*sprite->page) : std::nullopt;
  if (!page) return;
  Bitmap picture = CutOut(*page, sprite->uv);
  // The surface borrows the pixels of `picture`, which must therefore outlive it. SDL copies the
  // icon, so both can go afterwards.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      picture.pixels.data(), picture.width, picture.height, 32,
      picture.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(&window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace mirt
