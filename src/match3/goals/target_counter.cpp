/*
 * Tells how much of a goal is left, from its running count or by adding up what the target finds
 * on each square of a board.
 */
#include "match3/goals/target_counter.h"

#include "match3/board/field_board.h"

namespace mirt::match3 {

int TargetCounter::GetCount() const {
  const bool isSpread = ContainerOf(target.kind).collectAction == CollectingTypes::Spread;
  return isSpread ? countALlsquares - count : count;
}

int TargetCounter::CountOn(const FieldBoard& board) const {
  int amount = 0;
  for (const Square* square : board.GetSquares()) {
    amount += target.AmountOn(square->Layers(), square->Record().IsAnchorAt(square->at));
  }
  return amount;
}

bool TargetCounter::IsTargetReachedSublevel(const FieldBoard& board) const {
  const TargetContainer container = ContainerOf(target.kind);
  if (container.CanSwithSublevel) return true;
  // This goal is met on a board once no ingredient lies there, whatever the running count still
  // says.
  if (container.collectAction == CollectingTypes::ReachBottom) {
    return board.GetItemsOfType(ItemsTypes::INGREDIENT).empty();
  }
  return CountOn(board) < 1;
}

}  // namespace mirt::match3
