#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/render/painter.h"

namespace mirt {

// A soft picture, such as a blurred beam of light, as triangles of plain colour taken from its
// texels. Drawing it samples no texture, which is most of what a textured pixel costs a software
// rasteriser, and leaves out what is clear. Each row of vertices runs across the picture from where
// it first shows to where it last does, standing where the row reaches set shares of its strongest
// texel, so that what lies between two vertices is close to a straight line; rows are as far apart
// as that allows. It suits a picture that shows as one patch in each row and is drawn faint.
struct PlainPicture {
  // In the sprite's own pixels, with straight alpha. A tall picture has more corners than a mesh
  // can count, so it is drawn in pieces.
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  // Of `sprite`, whose texels are in `page`, premultiplied.
  static PlainPicture Of(const SpriteData& sprite, const Bitmap& page);
  // The same, made the first time and kept; empty when the page cannot be read.
  static const PlainPicture& Find(const SpriteData& sprite);

  // As `Painter::DrawSprite` would draw the sprite.
  void Draw(Painter& painter, const Affine& place, Color color) const;
};

}  // namespace mirt
