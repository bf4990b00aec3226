#include "engine/ui/growth.h"

#include <gtest/gtest.h>

namespace mirt::ui {
namespace {

TEST(GrowthTest, APieceGrowsAboutItsCentreUnlessAnEdgeIsNear) {
  constexpr Box kRoom{{0, 0}, {1000, 500}};
  struct Case {
    Box box;
    float scale;
    Vec2 pivot;
  };
  const Case cases[] = {
      {{{400, 200}, {500, 300}}, 2, {0.5f, 0.5f}},  // room all around
      {{{400, 10}, {500, 110}}, 2, {0.5f, 0.1f}},   // 10 above the floor
      {{{0, 0}, {100, 100}}, 1.8f, {0, 0}},         // in the corner
      {{{900, 400}, {1000, 500}}, 1.5f, {1, 1}},    // in the other corner
      {{{0, 0}, {700, 100}}, 2, {2.0f / 7, 0}},     // too wide: overhangs both sides alike
      {{{0, 0}, {100, 100}}, 1, {0.5f, 0.5f}},      // not growing
  };
  for (const Case& c : cases) {
    const Vec2 pivot = PivotToGrowWithin(c.box, kRoom, c.scale);
    EXPECT_NEAR(pivot.x, c.pivot.x, 1e-4f) << c.box.min.x << " " << c.box.min.y;
    EXPECT_NEAR(pivot.y, c.pivot.y, 1e-4f) << c.box.min.x << " " << c.box.min.y;
  }
}

}  // namespace
}  // namespace mirt::ui
