/*
 * Answers questions about a board without changing it: where cells lie, which squares or pieces
 * stand in a line, around a cell or match a filter, and whether anything is still moving. Lookups
 * by cell go through squaresArray_, which holds null for a gap, while scans of the whole board
 * walk squares_. Snapshot copies the live state into a Grid, on which the falling rules can try a
 * step.
 */
#include <algorithm>

#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"
#include "match3/board/gravity.h"
#include "match3/look/art.h"

namespace mirt::match3 {

Grid FieldBoard::Snapshot() const {
  Grid grid(layout);
  for (const Square* square : squares_) {
    Cell& cell = grid[square->at];
    cell.type = square->Type();
    if (const Item* item = square->GetItem()) {
      cell.piece = item->GetPiece();
      cell.isFalling = item->falling;
      cell.isDestroying = item->IsDestroying();
    }
  }
  return grid;
}

Vec2 FieldBoard::PositionOf(Coord at) const {
  // Taking off half the far corner centres the board on its object: with 9 by 9 cells, {4, 4} lies
  // at zero.
  return ToWorld(at) - ToWorld({layout.Cols() - 1, layout.Rows() - 1}) * 0.5f;
}

Square* FieldBoard::GetSquare(Coord at) const {
  return squaresArray_.Contains(at) ? squaresArray_[at] : nullptr;
}

Square* FieldBoard::GetSquareAt(Vec2 worldPoint) const {
  // Rounding finds the nearest cell centre, and y changes sign because rows count downwards: an
  // offset of {2.4, -0.6} gives cell {2, 1}.
  const Vec2 offset = worldPoint - Object().Position() - PositionOf({0, 0});
  return GetSquare({RoundToInt(offset.x), RoundToInt(-offset.y)});
}

Item* FieldBoard::GetItem(Coord at) const {
  const Square* square = GetSquare(at);
  return square ? square->GetItem() : nullptr;
}

std::vector<Square*> FieldBoard::GetLine(Coord through, bool isHorizontal) const {
  std::vector<Square*> line;
  const auto walk = [&](Coord at, Coord step) {
    for (; squaresArray_.Contains(at); at = at + step) {
      Square* square = squaresArray_[at];
      // A gap is passed over and the line goes on behind it, while an UndestrBlock ends the walk
      // on its side.
      if (!square) continue;
      if (square->Type() == SquareTypes::UndestrBlock) return;
      line.push_back(square);
    }
  };
  const Coord step = isHorizontal ? kRight : kDown;
  walk(through, step);
  // Starts one step back, or `through` would be in the line twice.
  walk(through - step, -step);
  return line;
}

std::vector<Square*> FieldBoard::GetSquaresAroundSquare(Coord centre) const {
  std::vector<Square*> around;
  for (const Coord offset : Table<bool>(3, 3).Coords()) {
    // The offsets run from 0 to 2, so the shift by up and left makes them -1 to 1. The centre
    // itself is included.
    if (Square* square = GetSquare(centre + kUp + kLeft + offset)) around.push_back(square);
  }
  return around;
}

Items FieldBoard::GetItems(const std::function<bool(const Item&)>& isWanted) const {
  Items items;
  for (const Square* square : squares_) {
    Item* item = square->GetItem();
    // An empty filter accepts every piece in play.
    if (item && item->IsInPlay() && (!isWanted || isWanted(*item))) items.emplace_back(item);
  }
  return items;
}

Items FieldBoard::GetItemsOfType(ItemsTypes type) const {
  return GetItems([type](const Item& item) { return item.Type() == type; });
}

Items FieldBoard::GetItemsByColor(int color) const {
  return GetItems(
      [color](const Item& item) { return item.IsSimple() && item.GetColor() == color; });
}

Items FieldBoard::GetRandomItems(int count) const {
  Items items = GetItems(&Item::IsSimple);
  RulesRandom().Shuffle(items);
  // The shuffle has to come before the cut, or the same pieces would always stay. Of 5 pieces a
  // count of 8 keeps 5, and a negative count keeps none.
  items.resize(std::min<std::size_t>(items.size(), std::max(count, 0)));
  return items;
}

bool FieldBoard::IsBusy() const {
  const auto isBusy = [](const Square* square) {
    const Item* item = square->GetItem();
    return square->IsClearing() || (item && (item->IsDestroying() || item->IsLanding()));
  };
  // Gravity comes last, as it may have to copy the whole board to answer.
  return std::ranges::any_of(squares_, isBusy) || gravity_->IsActive();
}

}  // namespace mirt::match3
