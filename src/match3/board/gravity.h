#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace mirt::match3 {

class FieldBoard;
class Item;
struct Drop;

// Lets a board's pieces fall during a cascade. They all advance in step, a cell at a time and ever
// faster, so none can overtake another and a long frame changes nothing but the picture.
class Gravity : public Component {
 public:
  explicit Gravity(FieldBoard& board) : board_(board) {}

  // Whether a piece is falling, or could.
  bool IsActive() const;

  void OnFrame() override;

 private:
  // A piece on its way to the next cell, in the board's space.
  struct Mover {
    Handle<Item> item;
    Vec2 from;
    Vec2 to;
    // Through a teleport: the flow at either end. Otherwise zero.
    Vec2 leaving;
    Vec2 arriving;
  };

  // False when nothing moves any more.
  bool BeginStep();
  Mover Apply(const Drop& drop);
  void Place(const Mover& mover, float progress) const;

  FieldBoard& board_;
  std::vector<Mover> movers_;
  float progress_ = 0;
  float fallTime_ = 0;
};

}  // namespace mirt::match3
