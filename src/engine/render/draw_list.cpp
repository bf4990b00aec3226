/*
 * Gathers triangles into batches by state, over one shared array of vertices. Add asks BatchFor
 * for a batch that can take them without changing what covers what, then extends it. Entries of
 * batches_ from batchCount_ on are spares whose memory is reused.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace mirt {
namespace {

// How many batches a thing may slip under, to join an earlier one of its own state.
constexpr int kLookBack = 12;
// How far apart two corners may be and still count as the same, in pixels.
constexpr float kSamePlace = 1.0f / 256;

bool IsLike(const DeviceVertex& a, const DeviceVertex& b) {
  // Only positions have a tolerance; all else must match exactly.
  const Vec2 apart = a.position - b.position;
  return std::abs(apart.x) <= kSamePlace && std::abs(apart.y) <= kSamePlace && a.uv == b.uv &&
         a.local == b.local && a.color == b.color && a.tone == b.tone;
}

bool IsLike(const Batch& a, const Batch& b) {
  return a.state == b.state && a.indices == b.indices && a.needsMips == b.needsMips &&
         a.isToned == b.isToned;
}

}  // namespace

void DrawList::Clear() {
  vertices_.clear();
  // The batches stay, so their vectors keep their capacity.
  batchCount_ = 0;
}

void DrawList::Add(const DrawState& state, std::span<const DeviceVertex> vertices,
                   std::span<const std::uint16_t> indices, const Box& bounds, Sampling sampling) {
  Batch& batch = BatchFor(state, bounds);
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Indices become absolute: with 8 vertices already stored, index 2 becomes 10.
  for (const std::uint16_t index : indices) batch.indices.push_back(first + index);
  batch.boxes.push_back(bounds);
  batch.needsMips |= sampling.isMinified;
  batch.leastStep = std::min(batch.leastStep, sampling.leastStep);
  // Reads the first vertex alone, so all vertices of one call must share a tone.
  batch.isToned |= vertices[0].tone != kPlainTone;
}

bool DrawList::IsLike(const DrawList& other) const {
  const auto alike = [](const auto& a, const auto& b) { return mirt::IsLike(a, b); };
  return std::ranges::equal(Batches(), other.Batches(), alike) &&
         std::ranges::equal(Vertices(), other.Vertices(), alike);
}

int DrawList::TriangleCount() const {
  std::size_t indices = 0;
  for (const Batch& batch : Batches()) indices += batch.indices.size();
  return static_cast<int>(indices / 3);
}

Batch& DrawList::BatchFor(const DrawState& state, const Box& bounds) {
  const auto isInTheWay = [&](const Box& box) { return Overlap(box, bounds); };
  // Searches from the newest batch back. Equal state is tested before overlap, since a batch draws
  // its triangles in the order they were added. Overlap with a batch of another state ends the
  // search, as going further back would put the new thing beneath it.
  for (int i = batchCount_ - 1; i >= std::max(0, batchCount_ - kLookBack); --i) {
    if (batches_[i].state == state) return batches_[i];
    if (std::any_of(batches_[i].boxes.begin(), batches_[i].boxes.end(), isInTheWay)) break;
  }
  if (batchCount_ == std::ssize(batches_)) batches_.emplace_back();
  Batch& batch = batches_[batchCount_++];
  batch.state = state;
  batch.indices.clear();
  batch.boxes.clear();
  batch.needsMips = batch.isToned = false;
  batch.leastStep = std::numeric_limits<float>::infinity();
  return batch;
}

}  // namespace mirt
