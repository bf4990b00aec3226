/*
 * Answers what a cell can only know through its board, such as its neighbours and its level
 * record, and keeps the link between a square and its piece the same from both sides.
 */
#include "match3/board/square.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "match3/board/field_board.h"

namespace mirt::match3 {

bool Square::IsTypeExist(SquareTypes type) const { return std::ranges::count(layers_, type) > 0; }

bool Square::IsBottom() const { return !field.layout[at].nextSquare; }

const SquareBlocks& Square::Record() const { return field.fieldData.levelSquares[at]; }

Vec2 Square::Position() const { return Object().Position(); }

std::vector<Square*> Square::GetAllNeghborsCross() const {
  std::vector<Square*> neighbors;
  for (const Coord step : kCross) {
    if (const auto next = field.layout.Neighbor(at, step))
      neighbors.push_back(field.GetSquare(*next));
  }
  return neighbors;
}

void Square::SetItem(Item* item) {
  // Both old links are cut before the new one is made, so no piece belongs to two squares. Null
  // just empties the cell, and setting the piece it already holds changes nothing.
  if (item_) item_->square = nullptr;
  if (item && item->square) item->square->item_ = nullptr;
  item_ = item;
  if (item) item->square = this;
}

}  // namespace mirt::match3
