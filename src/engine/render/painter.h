#pragma once

#include <cstdint>
#include <span>

#include "engine/base/affine.h"
#include "engine/base/color.h"
#include "engine/render/drawable.h"

namespace mirt {

struct SpriteData;
class Texture;

struct MeshVertex {
  Vec2 position;
  Vec2 uv;  // In the sprite's atlas page: see `SpriteData::UvAt`.
  Color color;
};

// What a drawable draws with. Positions are its own canvas pixels, and colours are multiplied by
// its own. Batching happens behind it.
class Painter {
 public:
  // At its own size, with its pivot on the origin of `place`.
  virtual void DrawSprite(const SpriteData& sprite, const Affine& place = {}, Color color = {}) = 0;
  // The untrimmed picture fills `box`. Slice borders keep their size, shrinking only to fit.
  virtual void DrawStretched(const SpriteData& sprite, const Box& box, Color color = {}) = 0;
  // The part `shown` of the untrimmed picture stretched over `box`, without slicing. `shown` must
  // lie within what is left of the picture after trimming.
  virtual void DrawCut(const SpriteData& sprite, const Box& box, const Box& shown,
                       Color color = {}) = 0;
  // Triangles. Without a sprite they are plain colour.
  virtual void DrawMesh(const SpriteData* sprite, std::span<const MeshVertex> vertices,
                        std::span<const std::uint16_t> indices) = 0;
  virtual void DrawTexture(const Texture& texture, const Box& box, const Box& uv,
                           Color color = {}) = 0;
  virtual void FillBox(const Box& box, Color color = {}) = 0;

  // For the rest of this drawable. Changing it does not break a batch.
  virtual void SetBlend(Blend blend) = 0;
  // From the drawable's pixels to the pixels of the window, which may be denser than the screen's.
  virtual const Affine& ToDevice() const = 0;

 protected:
  ~Painter() = default;
};

}  // namespace mirt
