/*
 * Raises the board's blockers_ for its own lifetime, and lowers it again if the board still
 * exists.
 */
#include "match3/board/game_blocker.h"

#include "match3/board/field_board.h"

namespace mirt::match3 {

GameBlocker::GameBlocker(FieldBoard& board) : board_(board) { ++board.blockers_; }

GameBlocker::~GameBlocker() {
  if (board_) --board_->blockers_;
}

}  // namespace mirt::match3
