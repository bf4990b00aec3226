/*
 * Spreads ThrivingBlock layers at the end of a turn. The constructor notes which cells are
 * fountains and connects to the level's turn end. OnTurnEnd first decides whether this board may
 * grow, then either hands one fountain to GrowFrom or tries the chocolate cells in board order.
 * Both paths end in GrowBeside, which converts at most one cell per call.
 */
#include "match3/blocks/chocolate.h"

#include <ranges>
#include <utility>

#include "engine/base/random.h"
#include "match3/board/field_board.h"
#include "match3/look/art.h"
#include "match3/look/effects.h"
#include "match3/play/level_manager.h"

namespace mirt::match3 {
namespace {

bool IsChocolate(const Square* square) { return square->Type() == SquareTypes::ThrivingBlock; }

// Swallows the first plain piece on a bare cell next to `origin`, and gives that cell.
Square* GrowBeside(const Square& origin) {
  for (Square* square : origin.GetAllNeghborsCross()) {
    Item* item = square->GetItem();
    if (square->Type() != SquareTypes::EmptySquare || !item || !item->IsSimple()) continue;
    ShowPop(SpriteOf(item->GetPiece()), square->Position());
    item->Release();
    square->CreateSubblock(SquareTypes::ThrivingBlock);
    return square;
  }
  return nullptr;
}

}  // namespace

Chocolate::Chocolate(FieldBoard& board) : board_(board) {
  for (Square* square : board.GetSquares()) {
    if (square->Type() == SquareTypes::ChocoSpread) fountains_.push_back({square});
  }
  LevelManager::OnTurnEnd.Connect(*this, &Chocolate::OnTurnEnd);
}

void Chocolate::OnTurnEnd() {
  const LevelManager& manager = *LevelManager::THIS;
  // The ID is stored even when nothing grows, so a second turn end with the same moveID does not
  // count as a move.
  const bool wasMove = std::exchange(lastMoveID_, manager.moveID) != manager.moveID;
  if (!wasMove || board_.thrivingBlockDestroyed || manager.Field() != &board_) return;

  if (!fountains_.empty()) return GrowFrom(RulesRandom().Pick(fountains_));
  for (const Square* square : board_.GetSquares()) {
    if (IsChocolate(square) && GrowBeside(*square)) return;
  }
}

void Chocolate::GrowFrom(Fountain& fountain) {
  std::erase_if(fountain.trail, [](const Square* square) { return !IsChocolate(square); });
  Square* grown = nullptr;
  // With a trail A, B, C whose B was destroyed, C is tried first, then A, then the fountain
  // itself. The new cell goes to the end and is tried first next time.
  for (const Square* origin : fountain.trail | std::views::reverse) {
    grown = GrowBeside(*origin);
    if (grown) break;
  }
  if (!grown) grown = GrowBeside(*fountain.square);
  if (grown) fountain.trail.push_back(grown);
}

}  // namespace mirt::match3
