#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/render/drawable.h"

namespace mirt {

struct AtlasPage;
class Texture;

// A saturation and a brightness. Every fish pulses to a beat of its own, so these two looks go with
// the vertices, where they part no batch.
inline constexpr Vec2 kPlainTone{1, 1};

struct DeviceVertex {
  Vec2 position;  // Device pixels from the viewport's bottom left.
  Vec2 uv;
  Vec2 local;   // The drawable's own pixels, in which the looks lay out their patterns.
  Pixel color;  // Premultiplied. Without alpha it adds, so that adding needs no state of its own.
  Vec2 tone;
};

// What triangles must have in common to be drawn with one call.
struct DrawState {
  // At most one of the two; with neither, the colour is plain.
  const AtlasPage* page = nullptr;
  const Texture* texture = nullptr;
  bool isOpaque = false;
  Masking masking = Masking::None;
  std::optional<Box> scissor;
  Look look;  // Without its tone.

  bool operator==(const DrawState&) const = default;
};

// How a thing's triangles step over the texels of their page.
struct Sampling {
  bool isMinified = false;  // Enough to need mips.
  // The least, over its triangles, of the most texels that one pixel steps over along a row or a
  // column of the page. The driver's measure, by which it chooses a mip level, is no less.
  float leastStep = std::numeric_limits<float>::infinity();
};

struct Batch {
  DrawState state;
  std::vector<std::uint32_t> indices;
  std::vector<Box> boxes;  // Around each thing in it.
  bool needsMips = false;
  float leastStep = std::numeric_limits<float>::infinity();  // As in `Sampling`.
  bool isToned = false;
};

// A frame's triangles, gathered into as few batches as keep the picture the same. Its memory is
// kept from frame to frame.
class DrawList {
 public:
  void Clear();
  // `bounds` is around the vertices, and the indices count from the first of them.
  void Add(const DrawState& state, std::span<const DeviceVertex> vertices,
           std::span<const std::uint16_t> indices, const Box& bounds, Sampling sampling);

  std::span<const DeviceVertex> Vertices() const { return vertices_; }
  std::span<const Batch> Batches() const { return std::span(batches_).first(batchCount_); }
  int BatchCount() const { return batchCount_; }
  int TriangleCount() const;
  // Whether the two draw the same, but for where they lie by a small fraction of a pixel.
  bool IsLike(const DrawList& other) const;

 private:
  Batch& BatchFor(const DrawState& state, const Box& bounds);

  std::vector<DeviceVertex> vertices_;
  std::vector<Batch> batches_;
  int batchCount_ = 0;
};

// All that the device needs to draw the screen once.
struct Frame {
  Color background;
  bool isCovered = false;     // An opaque picture hides the background.
  bool isSeeThrough = false;  // Clear where nothing draws, for a picture to be laid over others.
  DrawList masks;
  DrawList pictures;
  int drawables = 0;
};

inline bool Overlap(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace mirt
