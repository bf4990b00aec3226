/*
 * Makes the random choices of the rules: piece colours, the piece of a match that becomes a bonus,
 * and what a spawner drops. A reshuffle gathers the movable pieces and hands them to Recolor(),
 * which colours them one by one, breaks the matches that remain, and accepts the grid only if it
 * then has a move. The draws come from the Random passed in, so adding or reordering one changes
 * what follows on that stream.
 */
#include "match3/rules/chance.h"

#include <algorithm>
#include <ranges>

#include "engine/base/random.h"
#include "match3/rules/hints.h"

namespace mirt::match3 {
namespace {

constexpr int kMostColorings = 200;
constexpr int kMostRepairs = 100;

int RunLength(const Grid& grid, Coord from, Coord step, int color) {
  const std::optional<Coord> next = grid.GetLayout().Neighbor(from, step);
  if (!next) return 0;
  const std::optional<Piece>& piece = grid[*next].piece;
  if (!piece || !Combinable(piece->type) || piece->color != color) return 0;
  return 1 + RunLength(grid, *next, step, color);
}

// How many pieces of that colour a piece here would line up with.
int GetMatchColorAround(const Grid& grid, Coord at, int color) {
  // Both arms are added because a piece here would join them: one match on the left and one on the
  // right give 2, enough for a line of three.
  return std::max(RunLength(grid, at, kLeft, color) + RunLength(grid, at, kRight, color),
                  RunLength(grid, at, kUp, color) + RunLength(grid, at, kDown, color));
}

bool DeleteMatches(Grid& grid, std::span<const Coord> loose, int colorLimit, Random& random) {
  for (int repair = 0; repair < kMostRepairs; ++repair) {
    const std::vector<Combine> matches = GetCombines(grid);
    if (matches.empty()) return true;
    for (const Combine& match : matches) {
      std::vector<Coord> changing = match.items;
      std::erase_if(changing, [&](Coord at) { return std::ranges::count(loose, at) == 0; });
      if (changing.empty()) changing = match.items;
      for (const Coord at : changing)
        grid[at].piece->color = GenColor(grid, at, colorLimit, random);
    }
  }
  return false;
}

// The cells that have a solid block somewhere up their flow.
Table<bool> FindSheltered(const Grid& grid) {
  const Layout& layout = grid.GetLayout();
  Table<bool> isSheltered(grid.Cols(), grid.Rows());
  // Going against the fall order visits the upper cells first, so shelter passes down a whole
  // chain in one pass.
  for (const Coord at : layout.FallOrder() | std::views::reverse) {
    const std::optional<Coord>& next = layout[at].nextSquare;
    if (next && (isSheltered[at] || !grid[at].CanGoInto())) isSheltered[*next] = true;
  }
  return isSheltered;
}

}  // namespace

int GenColor(const Grid& grid, Coord at, int colorLimit, Random& random) {
  std::vector<int> harmless;
  for (int color = 0; color < colorLimit; ++color) {
    if (GetMatchColorAround(grid, at, color) < 2) harmless.push_back(color);
  }
  return harmless.size() > 1 ? random.Pick(harmless) : random.Index(colorLimit);
}

bool Recolor(Grid& grid, std::span<const Coord> loose, int colorLimit, Random& random) {
  for (int coloring = 0; coloring < kMostColorings; ++coloring) {
    for (const Coord at : loose) grid[at].piece->color = GenColor(grid, at, colorLimit, random);
    if (DeleteMatches(grid, loose, colorLimit, random) && !FindHints(grid).empty()) return true;
  }
  // The grid keeps the colours of the last attempt, so a caller must not take it as unchanged on
  // failure.
  return false;
}

bool Reshuffle(Grid& grid, int colorLimit, Random& random) {
  const Table<bool> isSheltered = FindSheltered(grid);
  std::vector<Coord> loose;
  std::vector<Coord> exposed;
  for (const Coord at : grid.GetLayout().Cells()) {
    if (!grid[at].CanBeMoved() || !Combinable(grid[at].piece->type)) continue;
    loose.push_back(at);
    if (!isSheltered[at]) exposed.push_back(at);
  }
  return Recolor(grid, exposed, colorLimit, random) || Recolor(grid, loose, colorLimit, random);
}

// For a match of five, Index(4) gives 0 to 3, which become 0, 0, 1 and 2: the first piece has two
// chances in four.
int NextRandom(int count, Random& random) { return std::max(random.Index(count - 1) - 1, 0); }

std::optional<int> PickSpawn(std::span<const SingleSpawn> spawns, std::optional<int> previous,
                             Random& random) {
  float lot = random.Fraction();
  for (int i = 0; i < std::ssize(spawns); ++i) {
    // With chances of 0.3 and 0.5, a lot of 0.6 falls to 0.3 and then below 0, which picks entry
    // 1. A lot of 0.9 stays above 0 and drops nothing.
    lot -= spawns[i].chance;
    if (lot < 0) return spawns.size() > 1 && previous == i ? std::nullopt : std::optional(i);
  }
  return std::nullopt;
}

}  // namespace mirt::match3
