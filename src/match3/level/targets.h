#pragma once

#include <span>

#include "match3/level/kinds.h"

namespace mirt::match3 {

enum class TargetKind {
  CollectItems,
  Ingredients,
  JellyBlock,
  SolidBlock,
  Stars,
  SugarSquare,
  Marshmello,  // Dig up the big blocks.
};

enum class CollectingTypes { Destroy, ReachBottom, Spread, Clear };
enum class SetCount { Manually, FromLevel };

// What all goals of one kind share.
struct TargetContainer {
  CollectingTypes collectAction;
  SetCount setCount;
  bool CanSwithSublevel;  // It never keeps the player on a board.
};

constexpr TargetContainer ContainerOf(TargetKind kind) {
  using enum CollectingTypes;
  switch (kind) {
    case TargetKind::CollectItems:
    case TargetKind::Stars:
      return {Destroy, SetCount::Manually, true};
    case TargetKind::Ingredients:
      return {ReachBottom, SetCount::Manually, false};
    case TargetKind::JellyBlock:
      return {Spread, SetCount::FromLevel, false};
    case TargetKind::Marshmello:
      return {Clear, SetCount::FromLevel, false};
    case TargetKind::SolidBlock:
    case TargetKind::SugarSquare:
      break;
  }
  return {Destroy, SetCount::FromLevel, false};
}

// One goal of a level.
struct TargetObject {
  TargetKind kind = TargetKind::Stars;
  int count = 0;              // Pieces, or stars. The other kinds are counted on the boards.
  Piece piece;                // What `CollectItems` and `Ingredients` ask for.
  bool ShowTheScore = false;  // `Stars` counts the points up to that star.
  bool NotFinishUntilMoveOut = false;  // The level goes on until its limit is used up.

  bool Counts(Piece candidate) const;
  bool Counts(SquareTypes layer) const;
  // What a cell with these layers leaves to be done. A big block counts where it is anchored.
  int AmountOn(std::span<const SquareTypes> layers, bool isAnchor) const;
};

}  // namespace mirt::match3
