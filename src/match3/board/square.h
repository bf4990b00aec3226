#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "match3/level/level_data.h"

namespace mirt {
class SpriteView;
}

namespace mirt::match3 {

class Disperser;
class FieldBoard;
class Item;

// A cell of a board, with its layers of blocks and its piece. A gap has none.
class Square : public Component {
 public:
  Square(FieldBoard& board, Coord place) : field(board), at(place) {}

  // Of the top layer.
  SquareTypes Type() const { return layers_.empty() ? SquareTypes::EmptySquare : layers_.back(); }
  const std::vector<SquareTypes>& Layers() const { return layers_; }
  bool IsTypeExist(SquareTypes type) const;
  bool CanGoInto() const { return RulesOf(Type()).canMoveIn; }
  bool CanGoOut() const { return RulesOf(Type()).canMoveOut; }
  bool IsUndestroyable() const { return RulesOf(Type()).undestroyable; }
  bool IsHaveDestroybleObstacle() const { return !CanGoInto() && !IsUndestroyable(); }
  bool IsBottom() const;
  const SquareBlocks& Record() const;
  Vec2 Position() const;
  std::vector<Square*> GetAllNeghborsCross() const;

  Item* GetItem() const { return item_; }
  // Also tells the piece, and the cell that it leaves.
  void SetItem(Item* item);

  void CreateSubblock(SquareTypes type);
  void SpreadJelly();
  // Takes off the top layer or a spiral, and from an open cell strikes the blocks next to it.
  void DestroyBlock();
  // Starts digging up what lies bare.
  void CheckBigBlockCleared();
  bool IsClearing() const { return clearing_.IsRunning(); }

  FieldBoard& field;
  const Coord at;
  Handle<Disperser> Spawner;
  Handle<Component> marmaladeTarget;  // The flyer that is coming for its block.

 private:
  bool HoldsSpiral() const;
  void StrikeNeighbors();
  void RemoveTopLayer();
  void CollectTopLayer();
  // Whether it anchors something buried that now lies bare.
  bool IsCleared() const;
  Routine CheckClearTarget();

  std::vector<SquareTypes> layers_;        // From the bottom up.
  std::vector<Handle<SpriteView>> views_;  // One a layer. Only its anchor shows a big block.
  Handle<Item> item_;
  RoutineHandle clearing_;
  double nextHitTime_ = 0;
};

}  // namespace mirt::match3
