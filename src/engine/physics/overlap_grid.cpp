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

void OverlapGrid::Axis::Fill(std::span<const Entry> entries, Lines Entry::*lines, int wordCount) {
  words = wordCount;
  begun.assign(static_cast<std::size_t>(kLines * words), 0);
  unended.assign(begun.size(), 0);
  for (int index = 0; index < std::ssize(entries); ++index) {
    const Bits bit = Bits{1} << index % kBitsPerWord;
    const int word = index / kBitsPerWord;
    const Lines& span = entries[index].*lines;
    begun[span.first * words + word] |= bit;
    unended[span.last * words + word] |= bit;
  }
  for (int line = 1; line < kLines; ++line) {
    for (int word = 0; word < words; ++word) begun[line * words + word] |= begun[(line - 1) * words + word];
  }
  for (int line = kLines - 1; line > 0; --line) {
    for (int word = 0; word < words; ++word) {
      unended[(line - 1) * words + word] |= unended[line * words + word];
    }
  }
}

void OverlapGrid::Clear() { entries_.clear(); }

void OverlapGrid::Insert(const Box& box, int layer, LayerMask layersMet) {
  entries_.push_back({{box.min.x, box.max.x, kCellSize.x},
                      {box.min.y, box.max.y, kCellSize.y},
                      layer,
                      layersMet});
}

void OverlapGrid::Finish() {
  words_ = static_cast<int>((entries_.size() + kBitsPerWord - 1) / kBitsPerWord);
  columns_.Fill(entries_, &Entry::columns, words_);
  rows_.Fill(entries_, &Entry::rows, words_);
  meeting_.assign(static_cast<std::size_t>(kLayerCount * words_), 0);
  for (int index = 0; index < std::ssize(entries_); ++index) {
    const Bits bit = Bits{1} << index % kBitsPerWord;
    for (auto left = entries_[index].layersMet.bits; left; left &= left - 1) {
      meeting_[std::countr_zero(left) * words_ + index / kBitsPerWord] |= bit;
    }
  }
}

std::span<const int> OverlapGrid::NeighboursAfter(int index) {
  const auto& [columns, rows, layer, layersMet] = entries_[index];
  const Bits* begunColumns = columns_.Begun(columns.last);
  const Bits* unendedColumns = columns_.Unended(columns.first);
  const Bits* begunRows = rows_.Begun(rows.last);
  const Bits* unendedRows = rows_.Unended(rows.first);
  const Bits* meeting = &meeting_[layer * words_];
  neighbours_.clear();
  Bits later = ~Bits{1} << index % kBitsPerWord;
  for (int w = index / kBitsPerWord; w < words_; ++w, later = ~Bits{0}) {
    Bits left = later & meeting[w] & begunColumns[w] & unendedColumns[w] & begunRows[w] &
                unendedRows[w];
    for (; left; left &= left - 1) neighbours_.push_back(w * kBitsPerWord + std::countr_zero(left));
  }
  return neighbours_;
}

}  // namespace mirt
