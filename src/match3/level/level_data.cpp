/*
 * Answers questions about a loaded level by walking its cells afresh on each call; no result is
 * cached. Goal amounts come from the star scores, the goal's own count or a sum over all boards,
 * and the last case leaves the per-cell decision to `TargetObject::AmountOn`.
 */
#include "match3/level/level_data.h"

#include <algorithm>

namespace mirt::match3 {

std::vector<Coord> BigBlockPlace::Cells() const {
  // The table is built just for its coordinates, which start at 0,0 and are then shifted to the
  // anchor.
  std::vector<Coord> cells = Table<bool>(size.col, size.row).Coords();
  for (Coord& cell : cells) cell = cell + originalPos;
  return cells;
}

SquareTypes SquareBlocks::Top() const {
  if (!exists) return SquareTypes::NONE;
  return blocks.empty() ? SquareTypes::EmptySquare : blocks.back();
}

int StarsFor(const std::array<int, 3>& starScores, int score) {
  return static_cast<int>(std::ranges::count_if(starScores, [=](int at) { return score >= at; }));
}

bool LevelData::HasTarget(TargetKind kind) const {
  return std::ranges::count(targets, kind, &TargetObject::kind) > 0;
}

bool LevelData::HasIngredientSpawner() const {
  for (const FieldData& field : fields) {
    for (const Coord at : field.levelSquares.Coords()) {
      for (const SingleSpawn& spawn : field.levelSquares[at].spawners) {
        if (spawn.piece.type == ItemsTypes::INGREDIENT) return true;
      }
    }
  }
  return false;
}

int LevelData::AmountOf(const TargetObject& target) const {
  // `count` is a star from 1 to 3: with scores 100, 300 and 500, a count of 2 gives 300.
  if (target.ShowTheScore) return StarScores()[target.count - 1];
  if (ContainerOf(target.kind).setCount == SetCount::Manually) return target.count;
  int amount = 0;
  for (const FieldData& field : fields) {
    for (const Coord at : field.levelSquares.Coords()) {
      const SquareBlocks& cell = field.levelSquares[at];
      if (cell.exists) amount += target.AmountOn(cell.blocks, cell.IsAnchorAt(at));
    }
  }
  return amount;
}

}  // namespace mirt::match3
