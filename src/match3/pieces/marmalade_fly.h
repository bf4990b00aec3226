#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "match3/level/kinds.h"
#include "match3/level/table.h"

namespace mirt::match3 {

class FieldBoard;
class Item;
class Square;

// One flyer of a marmalade. It loops over the board, picks a piece or a block, and dives at it.
class MarmaladeFly : public Component {
 public:
  struct Orders {
    ItemsTypes nextItemType = ItemsTypes::NONE;  // What its target turns into first.
    bool setJelly = false;
    std::optional<Coord> aim;
  };

  static MarmaladeFly& Launch(const Item& marmalade, const Orders& orders);

  MarmaladeFly(FieldBoard& board, int color, const Orders& orders)
      : board_(board), color_(color), orders_(orders) {}

 private:
  Routine Fly();
  Routine TakeOff();
  Routine Dive();
  bool FindTarget();
  bool HasTarget() const;
  void ReachItem();

  FieldBoard& board_;
  int color_;
  Orders orders_;
  // Either a piece, wherever it falls, or a cell's block.
  Handle<Item> targetItem_;
  Square* targetBlock_ = nullptr;
};

}  // namespace mirt::match3
