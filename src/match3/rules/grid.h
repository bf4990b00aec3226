#pragma once

#include <optional>

#include "match3/rules/layout.h"

namespace mirt::match3 {

struct Cell {
  SquareTypes type = SquareTypes::NONE;  // Of the top layer.
  std::optional<Piece> piece;
  bool isFalling = false;     // Its piece matches nothing yet.
  bool isDestroying = false;  // Its piece neither matches nor moves any more.

  bool CanGoInto() const { return RulesOf(type).canMoveIn; }
  bool CanGoOut() const { return RulesOf(type).canMoveOut; }
  bool IsVacant() const { return !piece && CanGoInto(); }
  bool CanBeMoved() const { return piece && !isDestroying && CanGoOut(); }
  // The colour that it brings to a match, or `kAnyColor` for none.
  int MatchColor() const {
    return piece && !isFalling && !isDestroying && Combinable(piece->type) ? piece->color
                                                                           : kAnyColor;
  }
};

// A board at one moment, as the rules see it. It is cheap to copy and to try a move on.
class Grid : public Table<Cell> {
 public:
  // With no blocks and no pieces. The layout must outlive it.
  explicit Grid(const Layout& layout) : Table(layout.Cols(), layout.Rows()), layout_(&layout) {
    for (const Coord at : layout.Cells()) (*this)[at].type = SquareTypes::EmptySquare;
  }

  const Layout& GetLayout() const { return *layout_; }

 private:
  const Layout* layout_;
};

}  // namespace mirt::match3
