#include "pairconnect/rules/dealing.h"

#include <algorithm>

#include "pairconnect/rules/path.h"

namespace mirt::pairconnect {
namespace {

// A picture is drawn again only while it has at most this many tiles.
int CopyCap(int pairs, int pictureCount) {
  int cap = pairs < pictureCount ? 1 : pairs % pictureCount;
  while (pictureCount * (cap / 2 + 1) < pairs) ++cap;
  return cap;
}

std::vector<int> DrawPictures(int tiles, int pictureCount, Random& random) {
  const int cap = CopyCap(tiles / 2, pictureCount);
  std::vector<int> pictures;
  while (std::ssize(pictures) < tiles) {
    const int picture = random.Index(pictureCount);
    if (std::ranges::count(pictures, picture) > cap) continue;
    pictures.push_back(picture);
    pictures.insert(pictures.begin(), picture);
  }
  for (int i = 0; i < tiles; ++i) {
    const int one = random.Index(tiles);
    const int other = random.Index(tiles);
    std::swap(pictures[one], pictures[other]);
  }
  return pictures;
}

}  // namespace

Grid Deal(int columns, int rows, int pictureCount, Random& random) {
  const std::vector<int> pictures = DrawPictures(columns * rows, pictureCount, random);
  Grid grid(columns, rows);
  auto next = pictures.begin();
  for (int y = 1; y <= rows; ++y) {
    for (int x = columns; x >= 1; --x) grid[{x, y}] = *next++;
  }
  return grid;
}

// This ends, because some two cells can always be joined by way of the ring.
void Reshuffle(Grid& grid, Random& random) {
  const std::vector<Cell> tiles = grid.Tiles();
  do {
    for (int count = static_cast<int>(tiles.size()); count >= 2; --count) {
      std::swap(grid[tiles[count - 1]], grid[tiles[random.Index(count)]]);
    }
  } while (!CheckAnswer(grid));
}

}  // namespace mirt::pairconnect
