#include "engine/physics/overlap_grid.h"

#include <algorithm>
#include <bit>

namespace mirt {

OverlapGrid::Lines::Lines(float min, float max)
    : first(FloorToInt(min / kCellSize)),
      count(std::min(FloorToInt(max / kCellSize) - first + 1, kLines)) {}

void OverlapGrid::Reset(int boxCount) {
  words_.assign((boxCount + kBitsPerWord - 1) / kBitsPerWord, {});
  usedLayers_ = {};
}

void OverlapGrid::Insert(int index, const Box& box, int layer) {
  Word& word = words_[index / kBitsPerWord];
  const Bits bit = Bits{1} << index % kBitsPerWord;
  const Lines columns(box.min.x, box.max.x);
  const Lines rows(box.min.y, box.max.y);
  for (int i = 0; i < columns.count; ++i) word.columns[columns.At(i)] |= bit;
  for (int i = 0; i < rows.count; ++i) word.rows[rows.At(i)] |= bit;
  word.layers[layer] |= bit;
  usedLayers_.bits |= LayerMask::Of(layer).bits;
}

std::span<const int> OverlapGrid::NeighboursAfter(int index, const Box& box, LayerMask layers) {
  const Lines columns(box.min.x, box.max.x);
  const Lines rows(box.min.y, box.max.y);
  neighbours_.clear();
  Bits later = ~Bits{1} << index % kBitsPerWord;
  for (int w = index / kBitsPerWord; w < std::ssize(words_); ++w, later = ~Bits{0}) {
    const Word& word = words_[w];
    Bits onLayers = 0;
    for (auto left = layers.bits & usedLayers_.bits; left; left &= left - 1) {
      onLayers |= word.layers[std::countr_zero(left)];
    }
    if (!(onLayers & later)) continue;

    Bits inColumns = 0;
    Bits inRows = 0;
    for (int i = 0; i < columns.count; ++i) inColumns |= word.columns[columns.At(i)];
    for (int i = 0; i < rows.count; ++i) inRows |= word.rows[rows.At(i)];
    for (Bits left = later & onLayers & inColumns & inRows; left; left &= left - 1) {
      neighbours_.push_back(w * kBitsPerWord + std::countr_zero(left));
    }
  }
  return neighbours_;
}

}  // namespace mirt
