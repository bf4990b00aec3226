/*
 * Decides by simple sums which cells belong to a figure. Each test sees a cell as distances from
 * the middle, the sides, the top and the bottom, so its figures come out the same on both sides
 * and turn with the current. `Sketch::Figure` picks a test from one of the three tables and runs
 * it on the existing cells with a size from 1 to 3. The divisions are of whole numbers, so some
 * figures look the same at two sizes.
 */
#include <algorithm>
#include <cstdlib>

#include "levelgen/sketch.h"

namespace mirt::levelgen {
namespace {

// Carpets.
bool Diamond(Spot s, int size) { return s.x + s.y <= size + 1; }
// Half the height is 1, 2 and 2 for the three sizes: 3 by 3 cells, then 5 by 5, then 7 wide and 5
// high, where the sides are odd.
bool Slab(Spot s, int size) { return s.x <= size && s.y <= (size + 2) / 2; }
bool Ring(Spot s, int size) { return s.x + s.y >= 2 && s.x + s.y <= 3 + size / 3; }
// The border of a 5 by 5 square, the same at each size. From size 2 a small plus fills its middle.
bool Frame(Spot s, int size) { return std::max(s.x, s.y) == 2 || (size > 1 && s.x + s.y <= 1); }
// The arms are one cell thick at size 1 and three at sizes 2 and 3, where the rows and columns are
// odd in number.
bool Cross(Spot s, int size) { return std::min(s.x, s.y) <= size / 2 && std::max(s.x, s.y) <= 3; }
bool Saltire(Spot s, int size) { return std::abs(s.x - s.y) <= size / 2 && s.side > 0; }
bool Checks(Spot s, int size) { return (s.x + s.y) % 2 == 0 && s.x <= size + 1 && s.y <= 3; }
bool Bars(Spot s, int size) { return s.x % 2 == 1 && s.side > 0 && s.y <= size; }
// A band that rises towards the sides. At size 1 it covers floors 1 and 2 in the middle column,
// and 2 and 3 in the next.
bool Chevron(Spot s, int size) { return s.floor > s.x && s.floor <= s.x + size + 1 && s.side > 0; }
bool Wings(Spot s, int size) { return s.y <= s.x && s.x <= size + 1; }
// The same test as `Wings` with `x` and `y` exchanged, so the triangles open upwards and
// downwards.
bool Hourglass(Spot s, int size) { return s.x <= s.y && s.y <= size + 1; }
bool Seabed(Spot s, int size) { return s.floor >= 1 && s.floor <= size + 1 && s.side > 0; }

// Heaps.
bool Pyramid(Spot s, int size) { return s.x + s.floor <= size + 1; }
bool Banks(Spot s, int size) { return s.side + s.floor <= size + 1; }
bool Floor(Spot s, int size) { return s.floor <= (size + 1) / 2; }
// Odd columns stand one cell higher than even ones: 2 against 1 at size 1, and 3 against 2 at
// sizes 2 and 3.
bool Battlements(Spot s, int size) { return s.floor <= size / 2 + s.x % 2; }
// Columns 2 and 5 from the middle; the latter exists only on boards at least 11 across.
bool Pillars(Spot s, int size) { return s.x % 3 == 2 && s.floor <= size + 2; }
bool Island(Spot s, int size) { return s.x + s.y <= 1 + size / 2; }
bool Cliffs(Spot s, int size) { return s.side <= size / 3 && s.top >= 2; }
bool Lattice(Spot s, int size) { return (s.x + s.floor) % 2 == 0 && s.floor <= size + 1; }
// The upper shelf has the same width at each size, with a gap in the middle. Only the lower one
// grows, and the row between them stays free.
bool Shelves(Spot s, int size) { return s.floor == 2 ? s.x > 0 : s.floor == 0 && s.x <= size; }

// Dots.
bool Pair(Spot s, int size) { return s.y == 0 && (s.x == 2 || (size > 2 && s.x == 0)); }
// The rows are 2 from the middle at sizes 1 and 3, and 1 at size 2.
bool Four(Spot s, int size) { return s.x == 2 && s.y == 1 + size % 2; }
bool Compass(Spot s, int /*size*/) { return s.x + s.y == 2 && s.x != s.y; }
bool Row(Spot s, int size) { return s.floor == 2 && s.x % 2 == 1 && s.x <= size + 1; }
bool Smile(Spot s, int size) { return s.floor == s.x + 1 && s.x <= (size + 2) / 2; }

constexpr Pattern kCarpets[] = {Diamond, Slab, Ring,    Frame, Cross,     Saltire,
                                Checks,  Bars, Chevron, Wings, Hourglass, Seabed};
constexpr Pattern kHeaps[] = {Pyramid, Banks,  Floor,   Battlements, Pillars,
                              Island,  Cliffs, Lattice, Shelves};
constexpr Pattern kDots[] = {Pair, Four, Compass, Row, Smile};

}  // namespace

std::span<const Pattern> Carpets() { return kCarpets; }
std::span<const Pattern> Heaps() { return kHeaps; }
std::span<const Pattern> Dots() { return kDots; }

}  // namespace mirt::levelgen
