#include "pairconnect/rules/layout.h"

namespace mirt::pairconnect {
namespace {

struct Fit {
  int reserve;   // Cells of the grid for which no room is made.
  float aspect;  // A tile's width by its height.
};

constexpr Fit kSmallFit{2, 0.825f};
constexpr Fit kLargeFit{3, 0.9f};
constexpr int kLargeSide = 7;
constexpr float kPitch = 0.95f;

}  // namespace

Vec2 CellSize(const Grid& grid, Vec2 area) {
  const Fit fit = grid.Width() < kLargeSide || grid.Height() < kLargeSide ? kSmallFit : kLargeFit;
  const float width = std::trunc(area.x / static_cast<float>(grid.Width() - fit.reserve));
  const float height = std::trunc(area.y / static_cast<float>(grid.Height() - fit.reserve));
  if (height * fit.aspect < width) return {std::trunc(height * fit.aspect), height};
  return {width, std::trunc(width / fit.aspect)};
}

Vec2 CellPosition(const Grid& grid, Vec2 cellSize, Cell cell) {
  const Vec2 middle = Vec2(grid.Width() - 1, grid.Height() - 1) * 0.5f;
  return (Vec2(cell.x, cell.y) - middle) * cellSize * kPitch;
}

}  // namespace mirt::pairconnect
