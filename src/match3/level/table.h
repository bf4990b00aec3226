#pragma once

#include <array>
#include <vector>

namespace mirt::match3 {

// A place on a board, counted from the top left, or a step between two.
struct Coord {
  int col = 0;
  int row = 0;

  constexpr Coord operator+(Coord o) const { return {col + o.col, row + o.row}; }
  constexpr Coord operator-(Coord o) const { return {col - o.col, row - o.row}; }
  constexpr Coord operator-() const { return {-col, -row}; }
  bool operator==(const Coord&) const = default;
};

inline constexpr Coord kDown{0, 1};
inline constexpr Coord kUp{0, -1};
inline constexpr Coord kRight{1, 0};
inline constexpr Coord kLeft{-1, 0};
inline constexpr std::array kCross{kDown, kUp, kRight, kLeft};

// A value for every place of a board. It is walked row by row.
template <class T>
class Table {
 public:
  Table() = default;
  Table(int cols, int rows) : cols_(cols), rows_(rows), slots_(cols * rows) {}

  int Cols() const { return cols_; }
  int Rows() const { return rows_; }
  bool Contains(Coord at) const {
    return at.col >= 0 && at.col < cols_ && at.row >= 0 && at.row < rows_;
  }

  T& operator[](Coord at) { return slots_[at.row * cols_ + at.col].value; }
  const T& operator[](Coord at) const { return slots_[at.row * cols_ + at.col].value; }

  std::vector<Coord> Coords() const {
    std::vector<Coord> coords;
    coords.reserve(slots_.size());
    for (int row = 0; row < rows_; ++row) {
      for (int col = 0; col < cols_; ++col) coords.push_back({col, row});
    }
    return coords;
  }

 private:
  // Wrapped, because a vector of bare flags hands out no references.
  struct Slot {
    T value{};
  };

  int cols_ = 0;
  int rows_ = 0;
  std::vector<Slot> slots_;
};

}  // namespace mirt::match3
