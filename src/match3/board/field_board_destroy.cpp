/*
 * Destroys pieces and hits blocks for matches and blasts, and starts the collecting of what is
 * ready. DestroyMatch and Blast both show the squares to the goals first, while the cells still
 * hold their pieces and layers.
 */
#include <algorithm>

#include "match3/board/field_board.h"
#include "match3/play/level_manager.h"
#include "match3/rules/combine.h"

namespace mirt::match3 {

void FieldBoard::DestroyMatch(const Combine& combine, Item* bonusCarrier, bool showScore) {
  std::vector<Square*> squares;
  for (const Coord at : combine.items) {
    const Item* item = GetItem(at);
    // This return comes before the first change, so one missing or protected piece leaves the
    // whole match, the combo and the goals untouched.
    if (!item || item->IsProtected()) return;
    squares.push_back(GetSquare(at));
  }
  // A piece under wire stays as it is, so another has to carry the bonus.
  if (!bonusCarrier || !bonusCarrier->square->CanGoOut()) {
    const auto free = std::ranges::find_if(squares, &Square::CanGoOut);
    bonusCarrier = free != squares.end() ? (*free)->GetItem() : nullptr;
  }
  // Has to be set before the loop below destroys the carrier.
  if (bonusCarrier && combine.nextType != ItemsTypes::NONE)
    bonusCarrier->nextType = combine.nextType;

  LevelManager& manager = *LevelManager::THIS;
  ++manager.combo;
  manager.goals.CheckSquares(squares);
  for (Square* square : squares) square->GetItem()->DestroyItem({.showScore = showScore});
}

void FieldBoard::Blast(const std::vector<Square*>& squares, Blow blow) {
  LevelManager::THIS->goals.CheckSquares(squares);
  for (Square* square : squares) {
    Item* item = square->GetItem();
    // A piece receives the blow itself; a cell without one has its layers hit directly.
    item ? item->DestroyItem(blow) : square->DestroyBlock();
  }
}

void FieldBoard::CheckBottom() {
  for (Item* item : GetItemsOfType(ItemsTypes::INGREDIENT)) {
    // A piece still falling is left for a later call.
    if (!item->falling && item->square->IsBottom()) item->DestroyItem();
  }
}

void FieldBoard::CheckBigBlocksCleared() {
  for (Square* square : squares_) square->CheckBigBlockCleared();
}

}  // namespace mirt::match3
