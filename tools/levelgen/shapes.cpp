// A board's outline, and the ways that its pieces fall.

#include <algorithm>

#include "levelgen/sketch.h"

namespace mirt::levelgen {

using namespace match3;

namespace {

// What may be cut from the top or the bottom edge. `depth` counts the rows from that edge.
using EdgeCut = bool (*)(Spot spot, int depth);

// `CutShape` also compares with this function, to see whether the top edge was left whole.
bool Straight(Spot /*s*/, int /*depth*/) { return false; }
bool Rounded(Spot s, int depth) { return s.side + depth < 1; }
// Three cells go from each corner: the corner itself and its two neighbours. `Pointed` takes six
// in the same way.
bool Bevelled(Spot s, int depth) { return s.side + depth < 2; }
bool Pointed(Spot s, int depth) { return s.side + depth < 3; }
// Depth counts double, so the cut is wider than it is deep: three cells in the outermost row and
// one in the next.
bool Domed(Spot s, int depth) { return s.side + 2 * depth < 3; }
bool Stepped(Spot s, int depth) { return s.side < 2 && depth < 2; }
// Measured from the middle and not from the sides, so it bites into the edge between the corners.
bool Arched(Spot s, int depth) { return s.x + depth < 2; }
bool Lobed(Spot s, int depth) { return Rounded(s, depth) || (s.x == 0 && depth == 0); }
// Takes the outermost row except for two cells at either end, which are left standing as horns.
bool Horned(Spot s, int depth) { return s.side > 1 && depth == 0; }
bool Crowned(Spot s, int depth) { return s.x == 2 && depth == 0; }

constexpr EdgeCut kEdgeCuts[] = {Straight, Rounded, Bevelled, Pointed, Domed,
                                 Stepped,  Arched,  Lobed,    Horned,  Crowned};

// What may be cut from the middle.
using Hollow = bool (*)(Spot spot);

// A single cell where both sides are odd, but 2 by 2 where both are even, since two columns and
// two rows then count as the middle.
bool Eye(Spot s) { return s.x + s.y == 0; }
bool Eyes(Spot s) { return s.side == 2 && s.y == 0; }
bool Slit(Spot s) { return s.x == 0 && s.y <= 1; }
bool Lagoon(Spot s) { return s.x + s.y <= 1; }
bool Waist(Spot s) { return s.side + s.y < 2; }
bool Notches(Spot s) { return s.side == 0 && s.y <= 1; }

constexpr Hollow kHollows[] = {Eye, Eyes, Slit, Lagoon, Waist, Notches};
// Used on boards with teleports. They open gaps inside columns, which `BridgeGaps` links across,
// while `Waist` and `Notches` cut in from the sides.
constexpr Hollow kBridgedHollows[] = {Eyes, Slit, Lagoon};
constexpr float kHollowChance = 0.5f;
constexpr float kSameEdgesChance = 0.4f;
constexpr int kTwinCols = 11;

void Remove(Sketch& sketch, const std::function<bool(Spot)>& isCut) {
  // `Where` has finished its list before the first cell goes, so the cuts do not affect each
  // other.
  for (const Coord at : sketch.Where(isCut)) sketch[at].exists = false;
}

// Two pools side by side, the one a little higher than the other.
void CutTwins(Sketch& sketch) {
  const int step = sketch.random.Int(0, 2);
  const bool isRounded = sketch.random.Chance(0.5f);
  // The step makes the board taller, up to 9 rows, and each pool has the rows less the step. For 8
  // and a step of 2 the limit holds, and the pools have 7 rows. The size must be set before
  // `SpotOf` is asked.
  sketch.field.levelSquares = {kTwinCols, std::min(sketch.random.Int(7, 8) + step, 9)};
  for (const Coord at : sketch.field.levelSquares.Coords()) {
    const Spot spot = sketch.SpotOf(at);
    const bool isLeft = at.col < kTwinCols / 2;
    // Depth counts from the nearer end of the cell's own pool and is negative outside it. With 9
    // rows and a step of 2, the left pool has rows 0 to 6 and the right one rows 2 to 8.
    const int depth = std::min(spot.top - (isLeft ? 0 : step), spot.floor - (isLeft ? step : 0));
    const bool isCorner = depth == 0 && (spot.side == 0 || spot.x == 1);
    // Leaving out `x` 0 empties column 5 between the pools, which is what `IsTwins` looks for.
    sketch[at].exists = spot.x > 0 && depth >= 0 && !(isRounded && isCorner);
  }
}

// The cells come from the top down, so `front` is the highest and `back` the lowest. Both need a
// column that is not empty.
Cells ColumnOf(const Sketch& sketch, int col) {
  Cells cells;
  for (int row = 0; row < sketch.Rows(); ++row) {
    if (sketch.Exists({col, row})) cells.push_back({col, row});
  }
  return cells;
}

bool IsTwins(const Sketch& sketch) { return ColumnOf(sketch, sketch.Cols() / 2).empty(); }

// The bottom of each column on the left leads to the top of its partner on the right, six columns
// on: 0 to 6, and 4 to 10.
void JoinTwins(Sketch& sketch) {
  for (int col = 0; col < kTwinCols / 2; ++col) {
    sketch[ColumnOf(sketch, col).back()].teleportCoordinatesLinked =
        ColumnOf(sketch, col + kTwinCols / 2 + 1).front();
  }
}

void BridgeGaps(Sketch& sketch) {
  for (int col = 0; col < sketch.Cols(); ++col) {
    const Cells column = ColumnOf(sketch, col);
    // Starting from the second cell lets empty columns through. In a column with rows 0, 1, 2, 6
    // and 7, row 2 is linked to row 6.
    for (std::size_t i = 1; i < column.size(); ++i) {
      if (column[i] != column[i - 1] + kDown)
        sketch[column[i - 1]].teleportCoordinatesLinked = column[i];
    }
  }
}

// Flows in which the parts of a board run different ways.
using Eddy = Coord (*)(Spot spot, bool isLeft);

Coord Inwards(Spot s, bool isLeft) { return s.x == 0 ? kDown : isLeft ? kRight : kLeft; }
Coord Shear(Spot /*s*/, bool isLeft) { return isLeft ? kDown : kUp; }
Coord Geyser(Spot s, bool /*isLeft*/) { return s.x <= 1 ? kUp : kDown; }
// The middle row of an odd number is as far from the top as from the bottom, and goes left with
// the lower half.
Coord Tides(Spot s, bool /*isLeft*/) { return s.top < s.floor ? kRight : kLeft; }

constexpr Eddy kEddies[] = {Inwards, Shear, Geyser, Tides};
// Down is absent because a sketch starts with it, and the twist should be seen.
constexpr Coord kCurrents[] = {kUp, kRight, kLeft};

}  // namespace

void CutShape(Sketch& sketch) {
  Random& random = sketch.random;
  const bool hasTeleports = sketch.plan.Has(Twist::Teleports);
  // Twins return before a current is chosen, so theirs stays down, as `JoinTwins` needs.
  if (hasTeleports && random.Chance(0.6f)) return CutTwins(sketch);
  // Teleports link cells along columns and eddies set their own directions, so with either the
  // current stays down. It must be chosen before anything is cut, because `SpotOf` takes the top
  // and the sides from it.
  if (sketch.plan.Has(Twist::Current) && !hasTeleports && !sketch.plan.Has(Twist::Eddies)) {
    sketch.current = random.Pick(kCurrents);
  }

  const bool isSmall = sketch.plan.Has(Twist::Boards) || sketch.plan.Has(Goal::Jelly);
  // Repeated numbers weigh the choice: 9 columns have three chances in seven, 8 have one.
  const int cols = isSmall ? sketch.OneOf({7, 8, 9}) : sketch.OneOf({8, 9, 9, 9, 10, 11, 11});
  const int rows = isSmall ? sketch.OneOf({6, 7, 7}) : sketch.OneOf({7, 8, 9, 9});
  sketch.field.levelSquares = {cols, rows};

  const EdgeCut top = random.Pick(kEdgeCuts);
  const EdgeCut bottom = random.Chance(kSameEdgesChance) ? top : random.Pick(kEdgeCuts);
  // Each cut counts depth from its own edge, so one function serves for the top and the bottom.
  Remove(sketch, [&](Spot spot) { return top(spot, spot.top) || bottom(spot, spot.floor); });
  if (hasTeleports) {
    Remove(sketch, random.Pick(kBridgedHollows));
  } else if (top == Straight || (!isSmall && random.Chance(kHollowChance))) {
    Remove(sketch, random.Pick(kHollows));
  }
}

// Needs the outline to be finished, since the links depend on which cells exist. With teleports
// the directions keep the value that they had.
void ShapeFlow(Sketch& sketch) {
  if (sketch.plan.Has(Twist::Teleports))
    return IsTwins(sketch) ? JoinTwins(sketch) : BridgeGaps(sketch);

  // One eddy is drawn for the whole board. The middle column of an odd number counts as the right
  // half.
  const Eddy eddy = sketch.plan.Has(Twist::Eddies) ? sketch.random.Pick(kEddies) : nullptr;
  for (const Coord at : sketch.field.levelSquares.Coords()) {
    sketch[at].direction =
        eddy ? eddy(sketch.SpotOf(at), at.col < sketch.Cols() / 2) : sketch.current;
  }
}

}  // namespace mirt::levelgen
