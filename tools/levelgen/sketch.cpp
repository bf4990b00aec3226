/*
 * Gives the steps of the generator their view of a board and their ways to change it. Coordinates
 * become distances that turn with the current, patterns select cells by them, and the cells go to
 * `Cover` or `Put`, which leave alone those already taken. Sizes and strengths come from `Scaled`,
 * which mixes the plan's difficulty with the shared random numbers. The size and the current have
 * to be set before cells are selected, and the outline and flow before entrances are sought.
 */
#include "levelgen/sketch.h"

#include <algorithm>
#include <cstdlib>

#include "match3/rules/layout.h"

namespace mirt::levelgen {

using namespace match3;

namespace {

// Luck shifts the difficulty by up to this much either way, before it is clamped.
constexpr float kLuck = 0.2f;

}  // namespace

// The bounds are checked first, so a neighbour may be asked about without knowing whether it is on
// the board.
bool Sketch::Exists(Coord at) const {
  return field.levelSquares.Contains(at) && field.levelSquares[at].exists;
}

Spot Sketch::SpotOf(Coord at) const {
  Coord last{Cols() - 1, Rows() - 1};
  // For a current to the side, columns and rows change places, so that the row runs along the
  // flow. Flipping it for up and left then puts 0 where the pieces come from. At column 1, row 2
  // of a board 9 wide and 7 high, `top` is 2 when the current is down and 1 when it is to the
  // right.
  if (current.row == 0) {
    std::swap(at.col, at.row);
    std::swap(last.col, last.row);
  }
  if (current == kUp || current == kLeft) at.row = last.row - at.row;
  // Doubling avoids halves when there is no middle cell. With 8 columns, columns 3 and 4 both give
  // 1 / 2 = 0.
  return {.x = std::abs(2 * at.col - last.col) / 2,
          .y = std::abs(2 * at.row - last.row) / 2,
          .side = std::min(at.col, last.col - at.col),
          .top = at.row,
          .floor = last.row - at.row};
}

// With an odd number, the middle line counts as the right or the lower half, so the step is never
// zero.
Coord Sketch::Outwards(Coord at) const {
  if (current.row == 0) return at.row < Rows() / 2 ? kUp : kDown;
  return at.col < Cols() / 2 ? kLeft : kRight;
}

Cells Sketch::Where(const std::function<bool(Spot)>& isWanted) const {
  Cells cells = field.levelSquares.Coords();
  std::erase_if(cells, [&](Coord at) { return !Exists(at) || !isWanted(SpotOf(at)); });
  return cells;
}

Cells Sketch::Figure(std::span<const Pattern> patterns) {
  // Takes from the random numbers twice, for the pattern and then for the size. Calling it again
  // gives another figure, so callers keep the cells to use them twice.
  const Pattern pattern = random.Pick(patterns);
  const int size = Scaled(1, 3);
  return Where([&](Spot spot) { return pattern(spot, size); });
}

Cells Sketch::Entrances() const {
  // The layout is worked out from the board as it is now, so layers added since an earlier call
  // count.
  const Layout layout(field);
  Cells cells = layout.Cells();
  // A spawner in a gap inside the board would hide the cells around it.
  std::erase_if(cells, [&](Coord at) {
    return !layout[at].isEnterPoint || field.levelSquares.Contains(at - layout[at].direction);
  });
  // Cells at the same distance keep their order, which keeps the result the same from run to run.
  std::ranges::stable_sort(cells, {}, [this](Coord at) { return SpotOf(at).x + SpotOf(at).y; });
  return cells;
}

int Sketch::Scaled(int easiest, int hardest) {
  // With a difficulty of 0.5 and luck of 0.1, a range from 1 to 3 gives 1 + 2 * 0.6 = 2.2, so 2.
  // The clamp keeps the result inside the range, and the range may also run downwards.
  const float share = Clamp01(plan.difficulty + random.Float(-kLuck, kLuck));
  return RoundToInt(Lerp(static_cast<float>(easiest), static_cast<float>(hardest), share));
}

bool Sketch::IsOpen(Coord at) const {
  return Exists(at) && RulesOf(field.levelSquares[at].Top()).canMoveOut &&
         !field.levelSquares[at].item;
}

void Sketch::Cover(const Cells& cells, SquareTypes layer, int strength) {
  for (const Coord at : cells) {
    if (!IsOpen(at)) continue;
    std::vector<SquareTypes>& blocks = (*this)[at].blocks;
    // A layer that cannot be destroyed would shut in what lies below it, so it goes on bare cells
    // only.
    if (RulesOf(layer).undestroyable && !blocks.empty()) continue;
    // A layer has a greatest strength, and copies already there count towards it. Where that is 2
    // and one is present, asking for 2 adds 1.
    const auto room =
        RulesOf(layer).strengths - static_cast<int>(std::ranges::count(blocks, layer));
    blocks.insert(blocks.end(), std::min(strength, room), layer);
  }
}

void Sketch::Put(const Cells& cells, Piece piece) {
  for (const Coord at : cells) {
    if (IsOpen(at)) (*this)[at].item = {.piece = piece};
  }
}

void Sketch::AddSpawners(int pairs, const std::vector<SingleSpawn>& spawns) {
  Cells free = Entrances();
  // Entrances that already have a spawner are left out, so a second call moves on to the next
  // nearest.
  std::erase_if(free, [this](Coord at) {
    return !(*this)[at].spawners.empty() || !RulesOf((*this)[at].Top()).canMoveOut;
  });
  // Without this, the index below would wrap round when there are no entrances.
  if (free.empty()) return;
  const auto distanceOf = [this](Coord at) { return SpotOf(at).x + SpotOf(at).y; };
  // The last of the wanted cells sets the distance, and those at the same distance come along, so
  // that mirror images are not parted. For one pair and distances of 4, 5 and 5, the reach is 5
  // and three cells get spawners.
  const int reach = distanceOf(free[std::min<std::size_t>(2 * pairs, free.size()) - 1]);
  for (const Coord at : free) {
    if (distanceOf(at) <= reach) (*this)[at].spawners = spawns;
  }
}

}  // namespace mirt::levelgen
