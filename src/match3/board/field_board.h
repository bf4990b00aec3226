#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "match3/board/square.h"
#include "match3/pieces/item.h"
#include "match3/rules/grid.h"

namespace mirt {
class ObjectPool;
}

namespace mirt::match3 {

class Gravity;
struct Combine;

// One board of a level. Its object stands at its centre, and a cell is one unit wide.
class FieldBoard : public Component {
 public:
  explicit FieldBoard(FieldData data) : fieldData(std::move(data)), layout(fieldData) {}

  // Builds the cells and fills them, with no match ready-made and at least one move.
  void CreateField();
  // Gives the pieces new colours in the same way. False when no colouring has a move.
  bool RegenItems();
  Item& GenItem(Square& square, Piece piece);

  // The board as the rules see it.
  Grid Snapshot() const;
  // In the board's own space.
  Vec2 PositionOf(Coord at) const;
  // None in a gap and beyond the edge.
  Square* GetSquare(Coord at) const;
  Square* GetSquareAt(Vec2 worldPoint) const;
  Item* GetItem(Coord at) const;
  const std::vector<Square*>& GetSquares() const { return squares_; }
  // The row or column through a cell, as far as blocks that stay allow.
  std::vector<Square*> GetLine(Coord through, bool isHorizontal) const;
  // The 3 x 3 cells around one, itself included.
  std::vector<Square*> GetSquaresAroundSquare(Coord centre) const;

  // These give only pieces that are in play.
  Items GetItems(const std::function<bool(const Item&)>& isWanted = {}) const;
  Items GetItemsOfType(ItemsTypes type) const;
  Items GetItemsByColor(int color) const;
  Items GetRandomItems(int count) const;

  // Does nothing while one of its pieces is protected.
  void DestroyMatch(const Combine& combine, Item* bonusCarrier, bool showScore);
  // Destroys what stands on the cells and hits their blocks. Jelly on any spreads to them all.
  void Blast(const std::vector<Square*>& squares, Blow blow);
  // Both collect what is ready: ingredients at the bottom, and buried things that lie bare.
  void CheckBottom();
  void CheckBigBlocksCleared();

  bool StopFall() const { return blockers_ > 0; }
  // Whether anything is being destroyed, falls, can fall, or is about to be dug up.
  bool IsBusy() const;

  const FieldData fieldData;
  const Layout layout;
  bool thrivingBlockDestroyed = false;  // In this cascade.

 private:
  friend class GameBlocker;
  friend class Item;

  void CreateSquares();
  void GenerateNewItems();
  void CreateMarmalade();

  Table<Square*> squaresArray_;
  std::vector<Square*> squares_;
  Handle<ObjectPool> pool_;
  Handle<Gravity> gravity_;
  int blockers_ = 0;
};

}  // namespace mirt::match3
