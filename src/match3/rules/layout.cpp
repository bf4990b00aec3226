/*
 * Works out once, from the level's squares, how pieces travel over the board. The constructor goes
 * in passes, because each needs the one before it complete for all cells: first existence,
 * direction and walls, then the links to the next square, then what follows from those links. The
 * fall order is sorted last, from the step counts.
 */
#include "match3/rules/layout.h"

#include <algorithm>
#include <utility>

namespace mirt::match3 {

Layout::Layout(const FieldData& field)
    : nodes_(field.levelSquares.Cols(), field.levelSquares.Rows()) {
  const Table<SquareBlocks>& squares = field.levelSquares;
  for (const Coord at : nodes_.Coords()) {
    nodes_[at] = {squares[at].exists, squares[at].direction, squares[at].walls};
    if (squares[at].exists) cells_.push_back(at);
  }
  // Neighbor asks whether the next cell exists, and that cell may come later in the list, so the
  // links need a pass of their own.
  for (const Coord at : cells_) {
    const std::optional<Coord>& teleport = squares[at].teleportCoordinatesLinked;
    nodes_[at].isTeleport = teleport.has_value();
    nodes_[at].nextSquare = teleport ? teleport : Neighbor(at, nodes_[at].direction);
  }
  for (const Coord at : cells_) {
    Node& node = nodes_[at];
    node.isEnterPoint = squares[at].enterSquare.value_or(IsFedFromOutside(at));
    node.orderInSequence = StepsToBottom(at);
    // A quarter turn of the direction: (0, 1) gives (1, 0), and the negative gives the other side.
    const Coord aside{node.direction.row, -node.direction.col};
    AddSlide(at, aside);
    AddSlide(at, -aside);
  }
  fallOrder_ = cells_;
  // Cells in a circle count as -1 and so come before the bottoms, which count 0. Equal counts keep
  // their row order.
  std::ranges::stable_sort(fallOrder_, {}, [this](Coord at) { return nodes_[at].orderInSequence; });
}

std::optional<Coord> Layout::Neighbor(Coord at, Coord step) const {
  if (!Exists(at + step) || IsWalled(at, step)) return std::nullopt;
  return at + step;
}

bool Layout::IsWalled(Coord at, Coord step) const {
  // Only the walls listed on `at` are looked up, so a wall blocks both ways only if both cells
  // list it.
  return std::ranges::count(nodes_[at].walls, step) > 0;
}

bool Layout::IsFedFromOutside(Coord at) const {
  const Coord back = -nodes_[at].direction;
  return !Exists(at + back) && !IsWalled(at, back) &&
         std::ranges::none_of(cells_, [&](Coord other) { return nodes_[other].nextSquare == at; });
}

int Layout::StepsToBottom(Coord from) const {
  int steps = 0;
  for (auto at = nodes_[from].nextSquare; at; at = nodes_[*at].nextSquare) {
    // A path that never repeats a cell takes fewer steps than there are cells, so more steps than
    // cells prove a circle.
    if (++steps > std::ssize(cells_)) return kEndless;
  }
  return steps;
}

bool Layout::Reaches(Coord from, Coord to, Table<bool>& seen) const {
  if (from == to) return true;
  // A cell that was visited before has nothing new to offer, and stopping there also ends the
  // search in a circle.
  if (std::exchange(seen[from], true)) return false;
  const Node& node = nodes_[from];
  return (node.nextSquare && Reaches(*node.nextSquare, to, seen)) ||
         std::ranges::any_of(node.slides, [&](Coord at) { return Reaches(at, to, seen); });
}

void Layout::AddSlide(Coord from, Coord aside) {
  const Coord ahead = nodes_[from].direction;
  const Coord to = from + ahead + aside;
  if (!Exists(to)) return;
  const auto isOpen = [&](Coord first, Coord second) {
    // The corner cell may be a gap, but it lies between two cells of the board, so its node can
    // still be read. One open way round the corner is enough.
    return !IsWalled(from, first) && !IsWalled(from + first, second);
  };
  if (!isOpen(ahead, aside) && !isOpen(aside, ahead)) return;
  // With teleports or bends a slide could lead back to its start, and pieces would never rest.
  Table<bool> seen(Cols(), Rows());
  if (!Reaches(to, from, seen)) nodes_[from].slides.push_back(to);
}

}  // namespace mirt::match3
