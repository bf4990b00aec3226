#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/layers.h"

namespace mirt {

// Finds which of many numbered boxes may overlap. Every column, row and layer has a set of bits
// for the boxes in it, so that a few ANDs give a box's neighbours, already in order. The grid
// repeats without end.
class OverlapGrid {
 public:
  void Reset(int boxCount);
  void Insert(int index, const Box& box, int layer);
  // The boxes after `index` on these layers that share a cell with it. Valid until the next call.
  std::span<const int> NeighboursAfter(int index, const Box& box, LayerMask layers);

 private:
  using Bits = std::uint64_t;
  static constexpr int kBitsPerWord = 64;
  static constexpr int kLines = 64;
  static constexpr float kCellSize = 0.75f;

  // The columns or the rows that a box lies in.
  struct Lines {
    Lines(float min, float max);
    int At(int i) const { return (first + i) & (kLines - 1); }

    int first;
    int count;
  };

  // The sets for 64 boxes.
  struct Word {
    Bits columns[kLines]{};
    Bits rows[kLines]{};
    Bits layers[kLayerCount]{};
  };

  std::vector<Word> words_;
  LayerMask usedLayers_;
  std::vector<int> neighbours_;
};

}  // namespace mirt
