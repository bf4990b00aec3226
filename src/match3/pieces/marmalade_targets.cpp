/*
 * Ranks the board's cells by running a list of tests in order and returning the cells that pass
 * the first test to match anything. Most tests also ask for a piece that is free to be claimed,
 * while one looks at the obstacle instead. The claim marks are read here but not set.
 */
#include "match3/pieces/marmalade_targets.h"

#include <algorithm>
#include <functional>

#include "match3/board/field_board.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

bool HasFreePiece(const Square& square) {
  const Item* item = square.GetItem();
  return item && item->IsInPlay() && !item->falling && !item->marmaladeTarget &&
         item->Type() != ItemsTypes::INGREDIENT;
}

bool HasFreeBlock(const Square& square) {
  return square.IsHaveDestroybleObstacle() && !square.marmaladeTarget;
}

// A Marshmello goal turns the test round: the cell's own type must not count, yet its layers must
// still hold some amount for the goal. The level needs at least one goal.
bool ServesFirstGoal(const Square& square) {
  const TargetObject& goal = LevelManager::THIS->levelData.targets.front();
  if (goal.kind != TargetKind::Marshmello) return goal.Counts(square.Type());
  return !goal.Counts(square.Type()) && goal.AmountOn(square.Layers(), true) > 0;
}

// No swap can reach such a piece.
bool IsLonelyOrCaged(const Square& square) {
  // `none_of` is true for an empty list, so a cell without neighbours passes too.
  return !square.CanGoOut() ||
         std::ranges::none_of(square.GetAllNeghborsCross(), &Square::CanGoOut);
}

bool IsBelowIngredient(const Square& square) {
  const FieldBoard& board = square.field;
  return std::ranges::any_of(board.GetItemsOfType(ItemsTypes::INGREDIENT), [&](const Item* item) {
    // Below means next along the flow, which need not be down on the screen.
    return board.layout[item->square->at].nextSquare == square.at;
  });
}

}  // namespace

std::vector<Square*> FindMarmaladeTargets(const FieldBoard& board, bool spreadsJelly,
                                          std::optional<Coord> aim) {
  using Test = std::function<bool(const Square&)>;
  const auto piece = [](Test test) -> Test {
    return [test](const Square& square) { return HasFreePiece(square) && test(square); };
  };
  // An empty `aim` equals no cell, so without one the first test matches nothing and the next
  // decides.
  const Test byPriority[] = {
      piece([&](const Square& square) { return square.at == aim; }),
      piece([&](const Square& square) {
        return spreadsJelly && !square.IsTypeExist(SquareTypes::JellyBlock);
      }),
      piece(ServesFirstGoal),
      piece(IsLonelyOrCaged),
      piece(IsBelowIngredient),
      HasFreeBlock,
      HasFreePiece,
  };

  std::vector<Square*> found;
  for (const Test& test : byPriority) {
    std::ranges::copy_if(board.GetSquares(), std::back_inserter(found),
                         [&](const Square* square) { return test(*square); });
    if (!found.empty()) break;
  }
  return found;
}

}  // namespace mirt::match3
