#include "screens/results/popup_level_up.h"

#include <algorithm>
#include <cstdlib>

#include "core/ui/placing.h"
#include "engine/window/capture.h"
#include "kit/kit.h"
#include "support/stage_test.h"

namespace mirt {
namespace {

using PopupLevelUpTest = StageTest;

int Difference(const Pixel& a, const Pixel& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The dark strip was wider than the screen, so that its sides cut it off, and its gold edges ran
// from one side to the other as two thin lines.
TEST_F(PopupLevelUpTest, TheCelebrationFadesOutBeforeTheSidesOfTheScreen) {
  kit::Backdrop(UtilsMirt::ParentOrCanvas(), "menu/Backdrop"_sprite);
  Step();
  const Bitmap before = CaptureScreen().value();
  UtilsMirt::ShowPopupTemplate(BuildPopupLevelUp);
  RunFor(1.5f);
  const Bitmap after = CaptureScreen().value();

  constexpr int kColumns = 3;
  constexpr int kTolerance = 6;
  int changed = 0;
  for (int y = 0; y < after.height; ++y) {
    for (int i = 0; i < kColumns; ++i) {
      for (const int x : {i, after.width - 1 - i}) {
        if (Difference(before.At(x, y), after.At(x, y)) > kTolerance) ++changed;
      }
    }
  }
  // A spark of the burst may fly there.
  EXPECT_LT(changed, after.height * 2 * kColumns / 50);
}

}  // namespace
}  // namespace mirt
