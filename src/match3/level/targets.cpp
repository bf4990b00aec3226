/*
 * Decides what counts towards a goal, by piece, by layer or by whole cell. Jelly is the exception:
 * it is judged per cell in `AmountOn`, and `Counts` is false for it.
 */
#include "match3/level/targets.h"

#include <algorithm>

namespace mirt::match3 {

bool TargetObject::Counts(Piece candidate) const {
  if (kind == TargetKind::Ingredients) return candidate == piece;
  if (kind != TargetKind::CollectItems) return false;
  // A goal names either a colour, of whatever kind, or a kind, of whatever colour.
  if (piece.color != kAnyColor) return Combinable(candidate.type) && candidate.color == piece.color;
  // Either stripe direction satisfies a striped goal.
  return candidate.type == piece.type || (IsStriped(candidate.type) && IsStriped(piece.type));
}

bool TargetObject::Counts(SquareTypes layer) const {
  switch (kind) {
    case TargetKind::SugarSquare:
      return layer == SquareTypes::SugarSquare;
    case TargetKind::SolidBlock:
      return layer == SquareTypes::SolidBlock;
    case TargetKind::Marshmello:
      return RulesOf(layer).isSquareToClear;
    default:
      return false;
  }
}

int TargetObject::AmountOn(std::span<const SquareTypes> layers, bool isAnchor) const {
  if (kind == TargetKind::JellyBlock) {
    // Gives 1 for a cell still to be covered, even one without layers, and 0 if it has jelly or
    // cannot be destroyed.
    return std::ranges::none_of(layers, [](SquareTypes layer) {
      return layer == SquareTypes::JellyBlock || RulesOf(layer).undestroyable;
    });
  }
  return static_cast<int>(std::ranges::count_if(layers, [&](SquareTypes layer) {
    // Other layers count one by one, so three of sugar add 3.
    return Counts(layer) && (isAnchor || layer != SquareTypes::BigBlock);
  }));
}

}  // namespace mirt::match3
