#pragma once

#include <optional>
#include <vector>

#include "match3/level/level_data.h"

namespace mirt::match3 {

// What never changes on a board: its cells and walls, and the ways that pieces fall.
class Layout {
 public:
  static constexpr int kEndless = -1;

  struct Node {
    bool exists = false;
    Coord direction = kDown;
    std::vector<Coord> walls;
    bool isEnterPoint = false;
    bool isTeleport = false;
    std::optional<Coord> nextSquare;  // None at the bottom, where ingredients leave.
    std::vector<Coord> slides;        // The cells diagonally ahead, in the order they are tried.
    int orderInSequence = 0;          // Steps to the bottom, or `kEndless` in a circle.
  };

  explicit Layout(const FieldData& field);

  const Node& operator[](Coord at) const { return nodes_[at]; }
  int Cols() const { return nodes_.Cols(); }
  int Rows() const { return nodes_.Rows(); }
  bool Exists(Coord at) const { return nodes_.Contains(at) && nodes_[at].exists; }
  // None across a wall, a gap or the edge.
  std::optional<Coord> Neighbor(Coord at, Coord step) const;

  // Those that exist: row by row, and from the bottoms back to the enter points.
  const std::vector<Coord>& Cells() const { return cells_; }
  const std::vector<Coord>& FallOrder() const { return fallOrder_; }

 private:
  bool IsWalled(Coord at, Coord step) const;
  bool IsFedFromOutside(Coord at) const;
  int StepsToBottom(Coord from) const;
  bool Reaches(Coord from, Coord to, Table<bool>& seen) const;
  void AddSlide(Coord from, Coord aside);

  Table<Node> nodes_;
  std::vector<Coord> cells_;
  std::vector<Coord> fallOrder_;
};

}  // namespace mirt::match3
