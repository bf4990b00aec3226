/*
 * Draws a recorded list of quads and meshes through SDL's renderer and times it against another
 * way of drawing the same frame. The constructor packs the pictures into sheets and notes where
 * each one went; every draw then shifts an item's texels by that corner. SDL works in a GL context
 * of its own, so a finished draw makes the owner's current again.
 */
#include "bench/sdl_peer.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "bench/timing.h"
#include "engine/render/graphics_error.h"

namespace mirt::bench {
namespace {

constexpr int kTextureSide = 4096;
constexpr int kGap = 2;  // Between pictures, so that filtering takes nothing from a neighbour.

// Clamped before the cast, since 1.2 would give 306 and wrap to 50.
Uint8 ToByte(float value) { return static_cast<Uint8>(RoundToInt(Clamp01(value) * 255)); }

SDL_Color ToSdl(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

SDL_BlendMode BlendOf(const PlainList::Item& item) {
  return item.isAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlPeer::SdlPeer(const PlainList& list)
    : list_(list),
      ownerWindow_(SDL_GL_GetCurrentWindow()),
      ownerContext_(SDL_GL_GetCurrentContext()) {
  // SDL reads the driver and batching hints when it makes the renderer, and the scale quality when
  // it makes a texture, so all three come first.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const Vec2 size = list.viewSize;
  window_.reset(
      SDL_CreateWindow("", 0, 0, RoundToInt(size.x), RoundToInt(size.y), SDL_WINDOW_HIDDEN));
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!renderer_) throw GraphicsError(SDL_GetError());
  Pack();
  SDL_GL_MakeCurrent(ownerWindow_, ownerContext_);
}

SdlPeer::~SdlPeer() {
  // The renderer has to go while its window still stands, and the owner's context is made current
  // only once SDL is done with its own.
  renderer_.reset();
  SDL_GL_MakeCurrent(ownerWindow_, ownerContext_);
}

// In shelves, in the order of first use, as a sprite sheet would be made.
void SdlPeer::Pack() {
  std::vector<Bitmap> sheets;
  // Past both edges, so that the first picture fails both tests below and opens the first sheet;
  // `sheets.back()` would otherwise have nothing to give.
  SDL_Point at{kTextureSide, kTextureSide};
  int shelf = 0;
  for (const Bitmap& picture : list_.pictures) {
    // Pictures of 1280 by 720 land at x 0, 1282 and 2564; a fourth at 3846 would pass 4096, so it
    // starts a shelf at y 722.
    if (at.x + picture.width > kTextureSide) at = {0, at.y + shelf + kGap}, shelf = 0;
    if (at.y + picture.height > kTextureSide) {
      sheets.emplace_back(std::max(kTextureSide, picture.width),
                          std::max(kTextureSide, picture.height));
      at = {0, 0};
    }
    Bitmap& sheet = sheets.back();
    for (int y = 0; y < picture.height; ++y) {
      std::copy_n(&picture.At(0, y), picture.width, &sheet.At(at.x, at.y + y));
    }
    // One for each picture, in order, so that an item's picture number finds its place. The
    // sheet's number is also its texture's, as the textures are made in the same order.
    places_.push_back({static_cast<int>(sheets.size()) - 1, at});
    at.x += picture.width + kGap;
    shelf = std::max(shelf, picture.height);
  }
  for (const Bitmap& sheet : sheets) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, sheet.width, sheet.height);
    if (!texture) throw GraphicsError(SDL_GetError());
    SDL_UpdateTexture(texture, nullptr, sheet.pixels.data(),
                      sheet.width * static_cast<int>(sizeof(Pixel)));
    textures_.push_back(texture);
  }
}

void SdlPeer::Draw() {
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (const PlainList::Item& item : list_.items) {
    Clip(item.clip);
    SDL_Texture* texture = nullptr;
    Vec2 corner;
    if (item.picture >= 0) {
      const Place& place = places_[item.picture];
      texture = textures_[place.texture];
      corner = {static_cast<float>(place.corner.x), static_cast<float>(place.corner.y)};
    }
    item.IsMesh() ? DrawMesh(item, texture, corner) : DrawQuad(item, texture, corner);
  }
  Clip(std::nullopt);
  // Batched calls may still be waiting, and the flush hands them to GL in SDL's context.
  // `glFinish` acts on the current context, so the owner's is put back only after it.
  SDL_RenderFlush(renderer);
  glFinish();
  SDL_GL_MakeCurrent(ownerWindow_, ownerContext_);
}

Figures SdlPeer::Race(int rounds, const std::function<void()>& ours) {
  const std::vector<double> times = MedianMilliseconds(rounds, {ours, [this] { Draw(); }});
  return {{"ours_ms", times[0]}, {"theirs_ms", times[1]}, {"ratio", times[0] / times[1]}};
}

void SdlPeer::DrawQuad(const PlainList::Item& item, SDL_Texture* texture, Vec2 corner) {
  if (!texture) return;
  const SDL_Color color = ToSdl(item.color);
  // These belong to the texture, which many pictures share, so each item sets them afresh.
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_SetTextureBlendMode(texture, BlendOf(item));
  const Vec2 from = item.source.min + corner;
  const Vec2 size = item.source.Size();
  const SDL_Rect source{RoundToInt(from.x), RoundToInt(from.y), RoundToInt(size.x),
                        RoundToInt(size.y)};
  const Vec2 to = item.centre - item.size / 2.0f;
  const SDL_FRect box{to.x, to.y, item.size.x, item.size.y};
  SDL_RenderCopyExF(renderer_.get(), texture, &source, &box, item.degrees, nullptr,
                    item.isMirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SdlPeer::DrawMesh(const PlainList::Item& item, SDL_Texture* texture, Vec2 corner) {
  Vec2 side(1, 1);
  if (texture) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    side = {static_cast<float>(width), static_cast<float>(height)};
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, BlendOf(item));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), BlendOf(item));
  }
  // SDL copies the vertices as it queues them, so one buffer serves every mesh and keeps its
  // memory.
  vertices_.clear();
  for (const auto& [position, texel, color] : item.vertices) {
    // A share of the whole sheet: texel 10 of a picture at corner 1282 gives 1292 / 4096, about
    // 0.315.
    const Vec2 uv = (texel + corner) / side;
    vertices_.push_back({{position.x, position.y}, ToSdl(color * item.color), {uv.x, uv.y}});
  }
  SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     item.indices.data(), static_cast<int>(item.indices.size()));
}

void SdlPeer::Clip(const std::optional<Box>& clip) {
  // `clip_` holds what SDL was last told and starts empty, like a new renderer, so a run of items
  // with the same clip costs a single call.
  if (clip == clip_) return;
  clip_ = clip;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    return;
  }
  const SDL_Rect rect{RoundToInt(clip->min.x), RoundToInt(clip->min.y), RoundToInt(clip->Size().x),
                      RoundToInt(clip->Size().y)};
  SDL_RenderSetClipRect(renderer_.get(), &rect);
}

}  // namespace mirt::bench
