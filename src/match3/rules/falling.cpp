/*
 * Works out one step of falling and records the drops in the order in which they were made. Pieces
 * first follow the flow, then one may slide diagonally, and this repeats until none slides; enter
 * points are refilled last. A piece that has moved is marked at its new cell and stays there for
 * the rest of the step.
 */
#include "match3/rules/falling.h"

#include <ranges>
#include <utility>

namespace mirt::match3 {
namespace {

class FallStep {
 public:
  explicit FallStep(Grid& grid)
      : grid_(grid), layout_(grid.GetLayout()), hasMoved_(grid.Cols(), grid.Rows()) {}

  std::vector<Drop> Run() && {
    do {
      FollowFlow();
    } while (SlideOne());
    Refill();
    return std::move(drops_);
  }

 private:
  bool MayMove(Coord at) const { return grid_[at].CanBeMoved() && !hasMoved_[at]; }

  void Move(Coord from, Coord to) {
    grid_[to].piece = std::exchange(grid_[from].piece, std::nullopt);
    hasMoved_[to] = true;
    drops_.push_back({from, to});
  }

  void FollowFlow() {
    // Lower cells come first, so each is emptied before the one above it is tried, and a whole
    // column can move in one pass.
    for (const Coord at : layout_.FallOrder()) {
      const std::optional<Coord>& next = layout_[at].nextSquare;
      if (next && MayMove(at) && grid_[*next].IsVacant()) Move(at, *next);
    }
  }

  // The cells that the flow itself will bring a piece to.
  Table<bool> FindSupplied() const {
    Table<bool> isSupplied(grid_.Cols(), grid_.Rows());
    // Upper cells come first here, so that supply carries on through a chain of empty cells until
    // one lets nothing out.
    for (const Coord at : layout_.FallOrder() | std::views::reverse) {
      const Layout::Node& node = layout_[at];
      isSupplied[at] |= node.isEnterPoint;
      if (node.nextSquare && grid_[at].CanGoOut() && (isSupplied[at] || grid_[at].piece)) {
        isSupplied[*node.nextSquare] = true;
      }
    }
    return isSupplied;
  }

  bool SlideOne() {
    const Table<bool> isSupplied = FindSupplied();
    for (const Coord at : layout_.FallOrder()) {
      if (!MayMove(at)) continue;
      for (const Coord to : layout_[at].slides) {
        if (isSupplied[to] || !grid_[to].IsVacant()) continue;
        Move(at, to);
        // One slide changes which cells are supplied, so the flow runs again before another is
        // chosen.
        return true;
      }
    }
    return false;
  }

  void Refill() {
    for (const Coord at : layout_.Cells()) {
      if (!layout_[at].isEnterPoint || !grid_[at].IsVacant()) continue;
      grid_[at].piece = Piece{};
      drops_.push_back({std::nullopt, at});
    }
  }

  Grid& grid_;
  const Layout& layout_;
  Table<bool> hasMoved_;
  std::vector<Drop> drops_;
};

}  // namespace

std::vector<Drop> FallOneStep(Grid& grid) { return FallStep(grid).Run(); }

void Settle(Grid& grid) {
  while (!FallOneStep(grid).empty()) {
  }
}

}  // namespace mirt::match3
