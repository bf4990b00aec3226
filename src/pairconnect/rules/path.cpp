/*
 * Finds which tiles can be joined, and by what path. CheckPath collects the empty cells in a
 * straight line from each tile and looks for the shortest clear run between one cell of each set.
 * FindPairs tries this on every two tiles, and CheckAnswer reduces the result to whether play can
 * go on.
 */
#include "pairconnect/rules/path.h"

#include <cstdlib>

namespace mirt::pairconnect {
namespace {

constexpr Cell kDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

int Steps(Cell from, Cell to) { return std::abs(to.x - from.x) + std::abs(to.y - from.y); }
int Sign(int value) { return (value > 0) - (value < 0); }

// The empty cells that a straight run from the tile can reach.
std::vector<Cell> Arms(const Grid& grid, Cell tile) {
  std::vector<Cell> arms;
  for (const Cell step : kDirections) {
    for (Cell cell = tile + step; grid.IsEmpty(cell); cell = cell + step) arms.push_back(cell);
  }
  return arms;
}

bool CheckPathLine(const Grid& grid, Cell from, Cell to) {
  if (from.x != to.x && from.y != to.y) return false;
  const Cell step{Sign(to.x - from.x), Sign(to.y - from.y)};
  // The end cell must be empty too, but the start is not looked at. Equal cells pass without a
  // step, which gives paths with one corner: (1,1) and (3,2) can meet at (3,1).
  while (from != to) {
    from = from + step;
    if (!grid.IsEmpty(from)) return false;
  }
  return true;
}

}  // namespace

std::optional<Path> CheckPath(const Grid& grid, Cell first, Cell second) {
  if (grid[first] != grid[second]) return std::nullopt;
  // Neighbours have no empty cell between them, so the search below could miss them or lead round
  // a detour.
  if (Steps(first, second) == 1) return Path{first, first, second, second};

  std::optional<Path> path;
  int shortest = grid.Width() * grid.Height();
  const std::vector<Cell> armsOfSecond = Arms(grid, second);
  for (const Cell a : Arms(grid, first)) {
    for (const Cell b : armsOfSecond) {
      if (Steps(a, b) >= shortest || !CheckPathLine(grid, a, b)) continue;
      shortest = Steps(a, b);
      path = {first, a, b, second};
    }
  }
  return path;
}

std::vector<Path> FindPairs(const Grid& grid) {
  std::vector<Path> pairs;
  const std::vector<Cell> tiles = grid.Tiles();
  for (auto first = tiles.begin(); first != tiles.end(); ++first) {
    // Starting past the first tile keeps a tile from being paired with itself and a pair from
    // being listed twice.
    for (auto second = first + 1; second != tiles.end(); ++second) {
      if (const auto path = CheckPath(grid, *first, *second)) pairs.push_back(*path);
    }
  }
  return pairs;
}

// An empty board must count as playable, or Reshuffle would never leave its loop on one.
bool CheckAnswer(const Grid& grid) { return grid.Tiles().empty() || !FindPairs(grid).empty(); }

}  // namespace mirt::pairconnect
