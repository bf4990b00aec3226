/*
 * Decides whether two pieces may trade places. CanSwitch looks only at the cells and their pieces,
 * and has to pass before JudgeSwap, which tries the swap out. A swap is allowed by a match through
 * either cell, by a pair that needs none, or, in a free move, by the looser rule of
 * MayBeMovedFreely.
 */
#include "match3/rules/swap.h"

#include <utility>

namespace mirt::match3 {
namespace {

// A colour bomb has nothing to do with a piece that has no colour, unless that is another.
bool IsIdleColorBomb(ItemsTypes bomb, ItemsTypes other) {
  return bomb == ItemsTypes::MULTICOLOR && other != bomb && !Combinable(other);
}

bool MayBeMovedFreely(ItemsTypes a, ItemsTypes b) {
  if (a == ItemsTypes::TimeBomb && b == a) return false;
  return !(IsBonus(a) || IsBonus(b)) || (CombinableWithBonus(a) && CombinableWithBonus(b));
}

}  // namespace

bool CanSwitch(const Grid& grid, Move move) {
  // The neighbour is tested first, so the grid is not read at a target that does not exist.
  return grid.GetLayout().Neighbor(move.from, move.to - move.from) &&
         grid[move.from].CanBeMoved() && grid[move.to].CanBeMoved();
}

bool IsSwitchBonus(ItemsTypes a, ItemsTypes b) {
  if (!CombinableWithBonus(a) || !CombinableWithBonus(b)) return false;
  return a == ItemsTypes::MULTICOLOR || b == ItemsTypes::MULTICOLOR || (IsBonus(a) && IsBonus(b));
}

Verdict JudgeSwap(Grid grid, Move move, bool isFreeMove) {
  // Both cells must hold a piece here, which CanSwitch does not leave to chance only if CanBeMoved
  // refuses empty cells.
  const ItemsTypes a = grid[move.from].piece->type;
  const ItemsTypes b = grid[move.to].piece->type;
  if (IsIdleColorBomb(a, b) || IsIdleColorBomb(b, a)) return {};

  // The grid came by value, so the caller's board keeps its pieces where they are.
  std::swap(grid[move.from].piece, grid[move.to].piece);
  std::vector<Combine> matches = GetCombines(grid);
  // GetCombines searches the whole grid, and a match elsewhere must not justify this swap.
  std::erase_if(matches, [&](const Combine& match) {
    return !match.Contains(move.from) && !match.Contains(move.to);
  });
  const bool isAllowed =
      !matches.empty() || IsSwitchBonus(a, b) || (isFreeMove && MayBeMovedFreely(a, b));
  return {isAllowed, std::move(matches)};
}

}  // namespace mirt::match3
