#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/layers.h"

namespace mirt {

// Finds which of many boxes may overlap. Every column and row has a set of bits for the boxes that
// have begun by it and one for those that have not yet ended, so that a few ANDs give a box's
// neighbours, already in order. The outermost columns and rows reach on without end.
class OverlapGrid {
 public:
  void Clear();
  // The boxes are numbered from 0 as they come.
  void Insert(const Box& box, int layer, LayerMask layersMet);
  // Between the last `Insert` and the first search.
  void Finish();
  // The later boxes whose layers meet its own and that share a cell with it. Valid until the next
  // call.
  std::span<const int> NeighboursAfter(int index);

 private:
  using Bits = std::uint64_t;
  static constexpr int kBitsPerWord = 64;
  static constexpr int kLines = 64;
  static constexpr Vec2 kCellSize{0.35f, 0.2f};

  // The columns or the rows that a box lies in.
  struct Lines {
    Lines(float min, float max, float cellSize);

    int first;
    int last;
  };

  struct Entry {
    Lines columns;
    Lines rows;
    int layer;
  };

  struct Axis {
    void Insert(Lines lines, Bits bit);
    void Finish();
    Bits Within(Lines lines) const { return begun[lines.last] & unended[lines.first]; }

    Bits begun[kLines]{};
    Bits unended[kLines]{};
  };

  // The sets for 64 boxes.
  struct Word {
    Axis columns;
    Axis rows;
    Bits meeting[kLayerCount]{};
  };

  std::vector<Entry> entries_;
  std::vector<Word> words_;
  std::vector<int> neighbours_;
};

}  // namespace mirt
