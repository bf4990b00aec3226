#pragma once

#include <optional>
#include <span>

#include "match3/rules/grid.h"

namespace mirt {
class Random;
}

// The rules that draw lots.
namespace mirt::match3 {

// A colour that completes no line at that cell, unless nearly all would.
int GenColor(const Grid& grid, Coord at, int colorLimit, Random& random);

// Gives the pieces on the `loose` cells colours that leave no match and at least one move. Another
// piece changes only to break a match that has no loose one. False when it finds no such colours.
bool Recolor(Grid& grid, std::span<const Coord> loose, int colorLimit, Random& random);
// The same for the pieces that are free to move. Those below a solid block keep their colours,
// unless there is no move without them.
bool Reshuffle(Grid& grid, int colorLimit, Random& random);

// Which piece of a match becomes the bonus. It favours the first, and never takes the last two of
// three or more.
int NextRandom(int count, Random& random);

// The entry that a spawner drops, if any. Of two, neither comes twice running.
std::optional<int> PickSpawn(std::span<const SingleSpawn> spawns, std::optional<int> previous,
                             Random& random);

}  // namespace mirt::match3
