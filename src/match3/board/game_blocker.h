#pragma once

#include "engine/base/handle.h"

namespace mirt::match3 {

class FieldBoard;

// Nothing falls on a board while one of these exists.
class GameBlocker {
 public:
  explicit GameBlocker(FieldBoard& board);
  GameBlocker(const GameBlocker&) = delete;
  ~GameBlocker();

 private:
  Handle<FieldBoard> board_;
};

}  // namespace mirt::match3
