/*
 * Measures the screen and derives the fish sizes from its shape.
 */
#include "core/startup/screen_measures.h"

#include "core/state/cs_screen.h"
#include "engine/render/screen.h"

namespace mirt {
namespace {

constexpr float kSquarestFullSizeScreen = 1.7f;

// As they are before any screen has been measured.
const float kFishScaleDefault = CS::SCALE_FISH_DEFAULT;
const float kFishScaleMedium = CS::SCALE_FISH_MEDIUM;
const float kFishScaleSmall = CS::SCALE_FISH_SMALL;

}  // namespace

void MeasureScreen() {
  CS::SCREEN_WIDTH = ScreenSize().x;
  CS::SCREEN_HEIGHT = ScreenSize().y;
  // 1920 by 1080 gives about 1.78 and keeps the full size, while 1024 by 768 gives about 1.33 and
  // counts as too square.
  CS::IS_SCREEN_TOO_SQUARE = CS::SCREEN_WIDTH / CS::SCREEN_HEIGHT < kSquarestFullSizeScreen;
  const float ratio = CS::IS_SCREEN_TOO_SQUARE ? CS::RATIO_SIZE_FOR_SQUARE_SCREEN : 1;
  // Scaled from the kept originals and not from the current values, so measuring twice does not
  // shrink the fish twice.
  CS::SCALE_FISH_DEFAULT = kFishScaleDefault * ratio;
  CS::SCALE_FISH_MEDIUM = kFishScaleMedium * ratio;
  CS::SCALE_FISH_SMALL = kFishScaleSmall * ratio;
}

}  // namespace mirt
