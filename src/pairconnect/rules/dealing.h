#pragma once

#include "engine/base/random.h"
#include "pairconnect/rules/grid.h"

namespace mirt::pairconnect {

inline constexpr int kPictureCount = 36;

// A full board of an even number of tiles, with the pictures in pairs. It may have no pair that can
// be joined.
Grid Deal(int columns, int rows, int pictureCount, Random& random);

// Mixes the pictures among the tiles until a pair can be joined.
void Reshuffle(Grid& grid, Random& random);

}  // namespace mirt::pairconnect
