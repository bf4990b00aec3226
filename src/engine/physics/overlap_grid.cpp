/*
 * Narrows many boxes down to the pairs that may overlap by handling 64 boxes at once in each word
 * of bits. `Insert` marks just the line where a box begins and the one where it ends, `Finish`
 * spreads these marks over the lines between, and `NeighboursAfter` ANDs the spread sets. A box
 * inserted after `Finish` is not found properly until `Finish` has run again.
 */
#include "engine/physics/overlap_grid.h"

#include <bit>

namespace mirt {

OverlapGrid::Lines::Lines(float min, float max, float cellSize) {
  const auto lineOf = [cellSize](float at) {
    const float line = at / cellSize + kLines / 2.0f;
    return line > 0 ? (line < kLines ? static_cast<int>(line) : kLines - 1) : 0;
  };
  first = lineOf(min);
  last = lineOf(max);
}

void OverlapGrid::Axis::Insert(Lines lines, Bits bit) {
  begun[lines.first] |= bit;
  unended[lines.last] |= bit;
}

void OverlapGrid::Axis::Finish() {
  for (int line = 1; line < kLines; ++line) begun[line] |= begun[line - 1];
  for (int line = kLines - 1; line > 0; --line) unended[line - 1] |= unended[line];
}

void OverlapGrid::Clear() {
  entries_.clear();
  words_.clear();
}

void OverlapGrid::Insert(const Box& box, int layer, LayerMask layersMet) {
  const Bits bit = Bits{1} << entries_.size() % kBitsPerWord;
  // The bit is 1 for every 64th box, so box 64 opens the second word.
  Word& word = bit == 1 ? words_.emplace_back() : words_.back();
  entries_.push_back(
      {{box.min.x, box.max.x, kCellSize.x}, {box.min.y, box.max.y, kCellSize.y}, layer});
  word.columns.Insert(entries_.back().columns, bit);
  word.rows.Insert(entries_.back().rows, bit);
  for (auto left = layersMet.bits; left; left &= left - 1) {
    word.meeting[std::countr_zero(left)] |= bit;
  }
}

void OverlapGrid::Finish() {
  for (Word& word : words_) {
    word.columns.Finish();
    word.rows.Finish();
  }
}

std::span<const int> OverlapGrid::NeighboursAfter(int index) {
  const auto [columns, rows, layer] = entries_[index];
  neighbours_.clear();
  // Leaves out the box itself and those before it: index 66 keeps bits 3 and up of word 1, and
  // index 63 keeps none of word 0.
  Bits later = ~Bits{1} << index % kBitsPerWord;
  for (int w = index / kBitsPerWord; w < std::ssize(words_); ++w, later = ~Bits{0}) {
    const Word& word = words_[w];
    Bits left = later & word.meeting[layer] & word.columns.Within(columns) & word.rows.Within(rows);
    for (; left; left &= left - 1) neighbours_.push_back(w * kBitsPerWord + std::countr_zero(left));
  }
  return neighbours_;
}

}  // namespace mirt
