#pragma once

#include "match3/rules/swap.h"
#include "playtest/hand.h"

namespace mirt::playtest {

// From the middle of one cell of the board in play to the middle of the other.
void DragPiece(Hand& hand, match3::Move move);

}  // namespace mirt::playtest
