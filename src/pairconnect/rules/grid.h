#pragma once

#include <vector>

namespace mirt::pairconnect {

// Columns grow to the right and rows upwards.
struct Cell {
  int x = 0;
  int y = 0;

  constexpr Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
  bool operator==(const Cell&) const = default;
};

// Which picture stands on each cell. A ring of cells that stay empty surrounds the tiles, so that
// a path can go round the outside.
class Grid {
 public:
  static constexpr int kEmpty = -1;
  static constexpr int kRing = 2;  // What the ring adds to the width and to the height.

  Grid() = default;
  Grid(int columns, int rows)
      : width_(columns + kRing), height_(rows + kRing), pictures_(width_ * height_, kEmpty) {}

  int Width() const { return width_; }
  int Height() const { return height_; }

  int& operator[](Cell cell) { return pictures_[cell.y * width_ + cell.x]; }
  int operator[](Cell cell) const { return pictures_[cell.y * width_ + cell.x]; }
  // False beyond the ring.
  bool IsEmpty(Cell cell) const;
  // The cells with tiles, as one reads: the top row first, from left to right.
  std::vector<Cell> Tiles() const;
  void Clear() { pictures_.assign(pictures_.size(), kEmpty); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<int> pictures_;
};

}  // namespace mirt::pairconnect
