#include "support/play_test.h"

namespace mirt {
namespace {

class BoardTest : public PlayTest {};

// A drag from or to a place where the board has no cell moves no piece, so it is not a swap.
TEST_F(BoardTest, ASwapNeedsTwoCellsOfTheBoard) {
  Play(R"(start match3
          wait 2
          expect board.cells.0 "- . . . . . -")");
  for (const std::string_view line : {"swap 40 4 41 4", "swap -1 0 0 0", "swap 1 0 0 0"}) {
    const json::Node answer = GetSession().Run(line);
    EXPECT_NE(answer.Find("error"), nullptr) << line;
  }
  Play("swap 3 4 2 4");
}

}  // namespace
}  // namespace mirt
