#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirt::match3 {

class FieldBoard;
class Square;

// Grows a board's chocolate by one cell after each move that destroyed none. Where there are
// fountains only they grow it: one of them, at random, from the end of its own trail.
class Chocolate : public Component {
 public:
  explicit Chocolate(FieldBoard& board);

 private:
  struct Fountain {
    Square* square;
    std::vector<Square*> trail;
  };

  void OnTurnEnd();
  static void GrowFrom(Fountain& fountain);

  FieldBoard& board_;
  std::vector<Fountain> fountains_;
  int lastMoveID_ = 0;
};

}  // namespace mirt::match3
