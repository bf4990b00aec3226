#include "screens/results/popup_level_up.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "core/ui/placing.h"
#include "engine/render/still_picture.h"
#include "engine/window/capture.h"
#include "kit/kit.h"
#include "support/stage_test.h"

namespace mirt {
namespace {

int Difference(const Pixel& a, const Pixel& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

int MostDifference(const Bitmap& a, const Bitmap& b) {
  int most = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    most = std::max(most, Difference(a.pixels[i], b.pixels[i]));
  }
  return most;
}

struct Screens {
  Bitmap before;
  Bitmap after;
};

class PopupLevelUpTest : public StageTest {
 protected:
  // The menu's backdrop, and then the same with the popup that long after it came.
  Screens BeforeAndAfterThePopup(float seconds) {
    kit::Backdrop(UtilsMirt::ParentOrCanvas(), "menu/Backdrop"_sprite);
    Step();
    Bitmap before = CaptureScreen().value();
    UtilsMirt::ShowPopupTemplate(BuildPopupLevelUp);
    RunFor(seconds);
    return {std::move(before), CaptureScreen().value()};
  }
};

// The dark strip was wider than the screen, so that its sides cut it off, and its gold edges ran
// from one side to the other as two thin lines.
TEST_F(PopupLevelUpTest, TheCelebrationFadesOutBeforeTheSidesOfTheScreen) {
  const auto [before, after] = BeforeAndAfterThePopup(1.5f);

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

// It has no dim, so what moves under it is drawn every frame, and so is all that lies over that.
// At rest it lays over the screen little more than its words and its medal: each pixel that it
// covers is blended again every frame. It covered more than half the screen, with a strip as tall
// as the medal and the words together and a turning glow behind the medal.
TEST_F(PopupLevelUpTest, AtRestItCoversLittleOfTheScreenUnderIt) {
  const auto [before, after] = BeforeAndAfterThePopup(2.5f);

  constexpr int kTolerance = 2;
  std::ptrdiff_t covered = 0;
  for (std::size_t i = 0; i < after.pixels.size(); ++i) {
    if (Difference(before.pixels[i], after.pixels[i]) > kTolerance) ++covered;
  }
  EXPECT_LT(covered, std::ssize(after.pixels) / 5);
}

// The strip with its words, and the medal with its number, are each laid over the screen as a
// picture, which shows them as they were: at rest, and as the whole popup fades out, where each
// part fades as it does. Where the parts overlap, a picture's own pixels round them once more.
TEST_F(PopupLevelUpTest, ItsStripAndMedalAreLaidAsPicturesThatLookTheSame) {
  kit::Backdrop(UtilsMirt::ParentOrCanvas(), "menu/Backdrop"_sprite);
  PopupLevelUp& popup = UtilsMirt::ShowPopupTemplate(BuildPopupLevelUp);
  const std::vector<StillPicture*> stills = popup.Object().GetAllBelow<StillPicture>();
  ASSERT_EQ(stills.size(), 2);
  // At rest, then halfway through the fade.
  float elapsed = 0;
  for (const float seconds : {2.0f, 4.0f}) {
    RunFor(seconds - std::exchange(elapsed, seconds));
    // Each frame watches them; once they have held, they are painted.
    constexpr int kFramesToHold = 5;
    for (int i = 0; i < kFramesToHold; ++i) ASSERT_TRUE(CaptureScreen());
    for (const StillPicture* still : stills) EXPECT_TRUE(still->IsReady());
    const Bitmap kept = CaptureScreen().value();

    for (StillPicture* still : stills) still->SetEnabled(false);
    const Bitmap drawn = CaptureScreen().value();
    EXPECT_LE(MostDifference(kept, drawn), 2) << seconds;
    for (StillPicture* still : stills) still->SetEnabled(true);
  }
}

}  // namespace
}  // namespace mirt
