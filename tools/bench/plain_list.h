#pragma once

#include <optional>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace mirt {
struct AtlasPage;
struct SpriteData;
class Texture;
}  // namespace mirt

namespace mirt::bench {

// A frame as a game would draw it with a general 2D renderer: every layer and every picture one
// blended quad of the whole picture, as it was drawn, in the order of the frame. Pixels count from
// the view's top left.
struct PlainList {
  struct Vertex {
    Vec2 position;
    Vec2 texel;  // Of the picture, from its top left.
    Color color;
  };

  struct Item {
    int picture = -1;  // None for plain colour.
    Box source;        // The texels of the picture that it shows, y down.
    // A quad, turned clockwise about its centre, and mirrored upside down before that.
    Vec2 centre;
    Vec2 size;
    float degrees = 0;
    bool isMirrored = false;
    // Or else triangles.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    Color color;
    bool isAdditive = false;
    std::optional<Box> clip;

    bool IsMesh() const { return !indices.empty(); }
  };

  Vec2 viewSize;
  std::vector<Bitmap> pictures;  // With straight alpha.
  std::vector<Item> items;
};

// What the renderer's scene shows now, for a view of `viewSize` device pixels.
PlainList RecordPlainList(Vec2 viewSize);

}  // namespace mirt::bench
