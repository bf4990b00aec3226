/*
 * Works out where tiles stand after a pair is removed. Slid moves one tile by at most one cell for
 * one gap, with the direction chosen by the mode. WithoutPair applies it twice to each remaining
 * tile, once for each gap, and writes the result to a new grid.
 */
#include "pairconnect/rules/slides.h"

namespace mirt::pairconnect {
namespace {

constexpr Cell kUp{0, 1};
constexpr Cell kDown{0, -1};
constexpr Cell kRight{1, 0};
constexpr Cell kLeft{-1, 0};

// The middle column itself counts as the right half.
bool IsInRightHalf(int width, Cell cell) { return 2 * cell.x >= width - 1; }

// A tile takes the step when that brings it straight towards the gap.
Cell StepTowards(Cell gap, Cell tile, Cell step) {
  const Cell way{gap.x - tile.x, gap.y - tile.y};
  // The cross product is zero when the gap lies on the step's line, and the dot product below is
  // positive when it lies ahead. With the gap at (5,2), a step right takes (3,2) to (4,2) and
  // leaves (6,2) alone.
  const bool isInLine = way.x * step.y == way.y * step.x;
  return isInLine && way.x * step.x + way.y * step.y > 0 ? tile + step : tile;
}

}  // namespace

Cell Slid(MoveMode mode, int width, Cell gap, Cell tile) {
  const bool isRight = IsInRightHalf(width, gap);
  switch (mode) {
    case MoveMode::Left:
      return StepTowards(gap, tile, kLeft);
    case MoveMode::Right:
      return StepTowards(gap, tile, kRight);
    case MoveMode::Up:
      return StepTowards(gap, tile, kUp);
    case MoveMode::Dow:
      return StepTowards(gap, tile, kDown);
    case MoveMode::OutToIn:
      return StepTowards(gap, tile, isRight ? kLeft : kRight);
    case MoveMode::InToOut:
      // Without this, tiles of the other half would cross the middle. On a grid 8 wide with the
      // gap at x = 5, the tile at 4 moves out and the one at 3 stays.
      if (IsInRightHalf(width, tile) != isRight) return tile;
      return StepTowards(gap, tile, isRight ? kRight : kLeft);
    case MoveMode::Idle:
      break;
  }
  return tile;
}

Grid WithoutPair(const Grid& grid, MoveMode mode, Cell first, Cell second) {
  const int width = grid.Width();
  // The first gap may move the second tile before it is removed. Sliding left with the pair at
  // (2,1) and (4,1), the second gap is at (3,1), and a tile at (5,1) ends there after two steps.
  const Cell secondGap = Slid(mode, width, first, second);
  Grid after = grid;
  after.Clear();
  for (const Cell tile : grid.Tiles()) {
    if (tile == first || tile == second) continue;
    after[Slid(mode, width, secondGap, Slid(mode, width, first, tile))] = grid[tile];
  }
  return after;
}

}  // namespace mirt::pairconnect
