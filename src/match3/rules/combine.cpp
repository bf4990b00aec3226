/*
 * Finds the matches on a grid and the bonus that each makes, without changing the grid. Horizontal
 * and vertical lines are collected separately, then crossing pairs are merged, and squares come
 * last because they are weighed against the matches already found. Cells are compared by
 * MatchColor(), so pieces that are falling or being destroyed take no part.
 */
#include "match3/rules/combine.h"

#include <algorithm>

namespace mirt::match3 {
namespace {

constexpr std::size_t kShortestLine = 3;
constexpr std::size_t kStripedLine = 4;
constexpr std::size_t kColorBombLine = 5;

// Two cells without a colour compare as equal, so callers must first make sure that the cell at
// `at` has one.
bool Continues(const Grid& grid, Coord at, Coord step) {
  const std::optional<Coord> next = grid.GetLayout().Neighbor(at, step);
  return next && grid[*next].MatchColor() == grid[at].MatchColor();
}

ItemsTypes BonusOfLine(std::size_t length, Coord step) {
  if (length >= kColorBombLine) return ItemsTypes::MULTICOLOR;
  if (length < kStripedLine) return ItemsTypes::NONE;
  return step == kRight ? ItemsTypes::HORIZONTAL_STRIPED : ItemsTypes::VERTICAL_STRIPED;
}

std::vector<Combine> FindLines(const Grid& grid, Coord step) {
  std::vector<Combine> lines;
  for (const Coord start : grid.GetLayout().Cells()) {
    const int color = grid[start].MatchColor();
    // A line starts only where no cell of its colour comes before it. Otherwise a run of five
    // would be reported three times, from its first, second and third cells.
    if (color == kAnyColor || !Continues(grid, start, step) || Continues(grid, start, -step)) {
      continue;
    }
    std::vector<Coord> items{start};
    while (Continues(grid, items.back(), step)) items.push_back(items.back() + step);
    const ItemsTypes bonus = BonusOfLine(items.size(), step);
    if (items.size() >= kShortestLine) lines.push_back({std::move(items), color, bonus});
  }
  return lines;
}

bool Overlap(const Combine& a, const Combine& b) {
  return std::ranges::any_of(a.items, [&](Coord at) { return b.Contains(at); });
}

void Merge(Combine& into, const Combine& other) {
  for (const Coord at : other.items) {
    if (!into.Contains(at)) into.items.push_back(at);
  }
}

// Each row takes in the first column that crosses it.
void JoinCrossings(std::vector<Combine>& rows, std::vector<Combine>& columns) {
  for (Combine& row : rows) {
    const auto column =
        std::ranges::find_if(columns, [&](const Combine& other) { return Overlap(row, other); });
    if (column == columns.end()) continue;
    // The longer line decides, not the merged size: a row and a column of three share a cell and
    // join into five pieces, yet make a package.
    const bool hasFive = std::max(row.items.size(), column->items.size()) >= kColorBombLine;
    row.nextType = hasFive ? ItemsTypes::MULTICOLOR : ItemsTypes::PACKAGE;
    Merge(row, *column);
    // Once merged, the column must go, or it would be reported again by itself or be taken by a
    // later row.
    columns.erase(column);
  }
}

bool IsSquare(const Grid& grid, Coord corner) {
  return grid[corner].MatchColor() != kAnyColor && Continues(grid, corner, kRight) &&
         Continues(grid, corner, kDown) && Continues(grid, corner + kRight, kDown) &&
         Continues(grid, corner + kDown, kRight);
}

// A square gives way to a better bonus, and takes the place of a plain line that runs through it.
void AddSquare(std::vector<Combine>& combines, Coord corner, int color) {
  const Combine square{{corner, corner + kRight, corner + kDown, corner + kDown + kRight},
                       color,
                       ItemsTypes::MARMALADE};
  for (const Combine& other : combines) {
    // Squares already added carry a bonus too, so of two that overlap, the first found stays. This
    // test runs before anything is erased, so a rejected square leaves the list as it was.
    if (other.nextType != ItemsTypes::NONE && Overlap(square, other)) return;
  }
  std::erase_if(combines, [&](const Combine& other) { return Overlap(square, other); });
  combines.push_back(square);
}

}  // namespace

bool Combine::Contains(Coord at) const { return std::ranges::count(items, at) > 0; }

std::vector<Combine> GetCombines(const Grid& grid) {
  std::vector<Combine> combines = FindLines(grid, kRight);
  std::vector<Combine> columns = FindLines(grid, kDown);
  JoinCrossings(combines, columns);
  combines.insert(combines.end(), columns.begin(), columns.end());
  for (const Coord at : grid.GetLayout().Cells()) {
    if (IsSquare(grid, at)) AddSquare(combines, at, grid[at].MatchColor());
  }
  return combines;
}

std::vector<Combine> FindMatchesAround(const Grid& grid, Coord at) {
  // The whole grid is searched, since the extent and bonus of a match can depend on cells far from
  // this one.
  std::vector<Combine> combines = GetCombines(grid);
  std::erase_if(combines, [&](const Combine& combine) { return !combine.Contains(at); });
  return combines;
}

}  // namespace mirt::match3
